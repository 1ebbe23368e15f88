/*
 * Fills the accordion twice: at once from the stored catalogue, and again when the server's reply
 * brings a usable one. Both ways lead through `rowsAfterPruning`, so favourites are pruned before
 * rows are made of them. A change of the favourites rebuilds the rows from the stored catalogue
 * without asking the server.
 */
#include "app/lists/tab_lists.h"

#include "app/results/overlay_hashtags.h"
#include "base/utf8.h"
#include "client/api_connection/api_connection.h"
#include "client/records/saved.h"

namespace tessavo {

tab_lists::tab_lists(Options options)
    : Tab("tab_lists", "viewListTab", options),
      accordion_(add<Accordion>({options.width, options.height, [this](const CuratedList& list) { openList(list); }})) {
    showStored();
    load();
    listen(QVG.favorite_changed, [this] { showStored(); });
}

void tab_lists::load() {
    const auto onFinish = [this](const ApiReply<ListCatalogue>& reply) {
        // A failed or empty reply changes nothing: the stored rows stay up and the refresh time
        // isn't moved on.
        if (!reply.data || !isUsable(*reply.data)) return;
        // Stored before it is shown, so that a later `showStored` works from the same catalogue as
        // these rows.
        saved::setCatalogue(*reply.data);
        accordion_.setRows(rowsAfterPruning(*reply.data));
        QVG.saveFile.set("refreshTime_local", loop().epochSeconds());
    };
    QVG.API->hashtags(lifetime(), {.onFinish = onFinish});
}

void tab_lists::showStored() {
    const auto catalogue = saved::catalogue();
    if (!catalogue) return;
    auto rows = rowsAfterPruning(*catalogue);
    // The spacer goes in after `listRows`, which drops rows without lists and so would drop this
    // one.
    rows.insert(rows.begin(), {.kind = ListRow::Kind::Spacer});
    accordion_.setRows(std::move(rows));
}

std::vector<ListRow> tab_lists::rowsAfterPruning(const ListCatalogue& catalogue) {
    for (const std::string& category : pruneFavorites(catalogue)) {
        QVG.showAlert({.title = "Attention!",
                       .message = utf8::fillIn(QVG.translate("save_not_curated"), {category}),
                       .buttons = {"Ok"}});
    }
    return listRows(catalogue);
}

// A list "Beaches" of the category "Nature" opens under the title "Nature / Beaches".
void tab_lists::openList(const CuratedList& list) {
    QVG.analytics.logEvent("showListHashtag");
    const std::string category = list.category.value_or("");
    auto& frame = open<overlay_hashtags>({.title = category + " / " + list.name,
                                          .headline = list.name,
                                          .hashes = list.hashtags,
                                          .category = category,
                                          .subcategory = list.name});
    frame.show();
}

}  // namespace tessavo
