#pragma once

#include "client/api_connection/options.h"
#include "client/api_connection/pipeline.h"
#include "client/scrapy/searcher.h"
#include "framework/QV_Globals.h"

namespace tessavo {

// The client of the back end. For as long as one exists it is `QVG.API`:
//
//     QVG.API->tags(lifetime(), {.hashtag = "sea,sun", .onFinish = [this](const auto& reply) { ... }});
//
// Each operation answers the lifetime of its request. Ending that, or `owner`, cancels the request with whatever has
// grown from it, and `onFinish` is not called. Otherwise `onFinish` runs exactly once, just after the lifetime has
// ended. A request that must outlive its screen is started on `QVG.API->lifetime()`.
class api_connection : public RequestPipeline {
public:
    api_connection();
    ~api_connection();

    // The account.
    Lifetime create_person(const Lifetime& owner, const CreatePersonOptions& options);
    Lifetime get_person(const Lifetime& owner, const CallOptions<>& options = {});

    // Searches. The first two read the site on the device and ask the server when that fails. When every term comes
    // from the cache, `onFinish` runs before they return.
    Lifetime tags(const Lifetime& owner, const SearchOptions& options);
    Lifetime tiktoktags(const Lifetime& owner, const SearchOptions& options);
    Lifetime aitags(const Lifetime& owner, const SearchOptions& options);
    Lifetime get_tags(const Lifetime& owner, const SearchOptions& options, TagSource source = TagSource::Instagram);
    Lifetime search_stats(const Lifetime& owner, const SearchStatsOptions& options);
    Lifetime get_info_cache(const Lifetime& owner, const FreeCallOptions& options);
    // The Instagram reader's entry whatever its age, or null.
    [[nodiscard]] const scrapy::CacheEntry* getCache(std::string_view tag) const;

    // What the server knows about tags.
    Lifetime autocomplete(const Lifetime& owner, const CallOptions<AutocompleteData>& options);
    Lifetime get_trending(const Lifetime& owner, const QuietCallOptions<TrendingData>& options);
    Lifetime hashtags(const Lifetime& owner, const CallOptions<ListCatalogue>& options);
    Lifetime graph(const Lifetime& owner, const GraphOptions& options);
    Lifetime get_toptags(const Lifetime& owner, const TopTagsOptions& options);

    // Tracked tags and their alerts.
    Lifetime create_promotion(const Lifetime& owner, const CreatePromotionOptions& options);
    Lifetime get_promotions(const Lifetime& owner, const CallOptions<PromotionsData>& options);
    Lifetime delete_promotion(const Lifetime& owner, const DeletePromotionOptions& options);
    Lifetime get_events(const Lifetime& owner, const CallOptions<AlertEvents>& options);
    Lifetime edit_event(const Lifetime& owner, const EditEventOptions& options);
    Lifetime delete_event(const Lifetime& owner, const FreeCallOptions& options);

    struct Promoted {
        TrackedTag tag;
        // In `saved::promotions()`, from 0.
        std::size_t index = 0;
    };
    // Looks in the save record, ignoring letter case.
    [[nodiscard]] static std::optional<Promoted> getIfPromoted(std::string_view tag);

    // The support conversation.
    Lifetime get_messages(const Lifetime& owner, const CallOptions<InboxData>& options);
    Lifetime read_message(const Lifetime& owner, const ReadMessageOptions& options);
    Lifetime send_message(const Lifetime& owner, const SendMessageOptions& options);

    // The daily game and the other ways to coins.
    Lifetime game(const Lifetime& owner, const CallOptions<GameData>& options);
    Lifetime gameGuess(const Lifetime& owner, const CallOptions<>& options = {});
    Lifetime freebie(const Lifetime& owner, const FreebieOptions& options);
    Lifetime reward_SSA(const Lifetime& owner, const FreeCallOptions& options);
    Lifetime video_start(const Lifetime& owner, const QuietCallOptions<>& options = {});
    Lifetime video_end(const Lifetime& owner, const QuietCallOptions<>& options = {});

    // Probes once; without a connection, the user can only leave the app.
    static Lifetime check_for_connection(const Lifetime& owner);
    // A developer's self-test: registers and fetches a test user, and logs how the two calls went.
    Lifetime testAPIS(const Lifetime& owner);

private:
    Lifetime search(const Lifetime& owner, const SearchOptions& options, scrapy::Site site);

    scrapy::Searcher searcher_;
};

}  // namespace tessavo
