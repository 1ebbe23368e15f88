#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/current.h"
#include "platform/display/group.h"
#include "platform/display/video_view.h"

namespace tessavo {

struct Mail {
    std::string to;
    std::string subject;
    std::string body;
    bool isBodyHtml = false;
};

struct StoreListing {
    std::string store;  // "google", "amazon" or "apple".
    std::string iosAppId;
    std::string androidPackageName;
};

// What the store's rating pop-up is given: the app's Apple id, and its Android package with the stores that carry it.
struct RatingRequest {
    std::string iosAppId;
    std::string androidPackageName;
    std::vector<std::string> androidStores;  // "google", "amazon"
};

// The system's own ways of passing something on. A desktop has none of them.
enum class SheetKind { Share, SocialPost, TextMessage };

struct Sheet {
    SheetKind kind = SheetKind::Share;
    std::string message;
    std::string imagePath;
    std::string service;
    std::string url;
};

struct SheetResult {
    bool sent = false;
    std::string activity;  // Where it went, if the system tells.
    bool limitReached = false;
};

// What the system does for the app: the clipboard, links, sheets, its own alert and its spinner. Nothing here blocks.
class Native : public Current<Native> {
public:
    // How the app reaches other programs. Tests put their own here.
    struct Outside {
        std::function<bool(const std::string& url)> open;  // The desktop's handler when unset.
        std::vector<std::string> schemes{"http", "https", "mailto"};
        std::vector<SheetKind> sheets;
        Callback<const Sheet&, Callback<SheetResult>> showSheet;
        std::string photoFolder;  // The user's pictures when empty.
        // Unset, no video plays.
        std::function<std::unique_ptr<VideoView>(VideoView::Options)> makeVideoView;
    };

    Native() = default;

    void setClipboard(std::string_view text);
    [[nodiscard]] std::string clipboard() const;

    // Only links of the known schemes open: never a file or a bare path.
    [[nodiscard]] bool canOpenUrl(std::string_view url) const;
    bool openUrl(std::string_view url);
    bool composeMail(const Mail& mail);
    bool showStorePage(const StoreListing& listing);
    bool showRatingPopup(const RatingRequest& request);

    [[nodiscard]] bool canShowSheet(SheetKind kind) const;
    // Answers false, and never calls back, where there is no such sheet.
    bool showSheet(const Sheet& sheet, Callback<SheetResult> onClose = {});
    bool saveToPhotoLibrary(const std::string& imagePath);

    // `onComplete` gets the button's number from 1, or 0 for the back key. While an alert with the same words is up,
    // a call does nothing.
    void showAlert(std::string title, std::string message, std::vector<std::string> buttons = {"OK"},
                   Callback<int> onComplete = {});
    [[nodiscard]] bool isAlertUp() const;

    // While the spinner is up, the screen takes no input.
    void setActivityIndicator(bool on);
    [[nodiscard]] bool isActivityIndicatorUp() const { return static_cast<bool>(spinner_); }

    // Ends the app as closing its window does.
    void requestExit();

    Outside outside;

private:
    Handle<Group> spinner_;
};

inline Native& native() {
    return Native::current();
}

}  // namespace tessavo
