/*
 * Carries out the app's requests to the system through Qt, with the hooks in `outside` standing in
 * for the desktop where they are set. Mail and store pages are built as links and go through
 * `openUrl`, which checks the scheme before anything opens. Alerts and the spinner are views on
 * the stage's system layer. Open alerts are found by searching that layer, so no list of them has
 * to be kept in step, while the spinner is held by a handle.
 */
#include "platform/device/native.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextDocumentFragment>
#include <QUrl>
#include <algorithm>

#include "platform/device/device.h"
#include "platform/device/log.h"
#include "platform/device/system_views.h"
#include "platform/display/canvas.h"
#include "platform/display/stage.h"

namespace tessavo {
namespace {

// Encodes all but letters, digits, `-._~` and what `keep` lists, so a value cannot end its own
// parameter: "a&b" becomes "a%26b".
std::string escaped(std::string_view text, const char* keep = "") {
    return QUrl::toPercentEncoding(toQt(text), keep).toStdString();
}

// A mail link carries only plain text, so a link's address is written out behind its words.
std::string plainTextOf(std::string_view html) {
    // The words are matched up to the nearest closing tag, so two links in one body stay apart.
    static const QRegularExpression link("<a href=\"?([^\">]*)\"?>(.*?)</a>");
    return QTextDocumentFragment::fromHtml(toQt(html).replace(link, "\\2 (\\1)")).toPlainText().toStdString();
}

// The pointers are borrowed from the layer, so use them at once and don't store them.
std::vector<const SystemAlert*> openAlerts() {
    std::vector<const SystemAlert*> alerts;
    const Group& layer = stage().systemLayer();
    for (std::size_t i = 0; i < layer.numChildren(); ++i) {
        if (const auto* alert = dynamic_cast<const SystemAlert*>(&layer.child(i))) alerts.push_back(alert);
    }
    return alerts;
}

}  // namespace

void Native::setClipboard(std::string_view text) {
    QGuiApplication::clipboard()->setText(toQt(text));
}

std::string Native::clipboard() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

bool Native::canOpenUrl(std::string_view url) const {
    const QUrl parsed(toQt(url));
    // `QUrl` gives the scheme in lower case, so `outside.schemes` must hold lower-case names. A
    // file link is refused even if its scheme is listed.
    return parsed.isValid() && !parsed.isLocalFile() &&
           std::ranges::count(outside.schemes, parsed.scheme().toStdString());
}

bool Native::openUrl(std::string_view url) {
    if (!canOpenUrl(url)) {
        // Line breaks in the link are encoded too, so the warning stays on one line.
        logLine("WARNING: This link cannot be opened: " + escaped(url.substr(0, 200), ":/?&=%"));
        return false;
    }
    return outside.open ? outside.open(std::string(url)) : QDesktopServices::openUrl(QUrl(toQt(url)));
}

bool Native::composeMail(const Mail& mail) {
    return openUrl("mailto:" + escaped(mail.to, "@") + "?subject=" + escaped(mail.subject) +
                   "&body=" + escaped(mail.isBodyHtml ? plainTextOf(mail.body) : mail.body));
}

bool Native::showStorePage(const StoreListing& listing) {
    const std::string package = escaped(listing.androidPackageName);
    if (listing.store == "apple") return openUrl("https://apps.apple.com/app/id" + escaped(listing.iosAppId));
    if (listing.store == "amazon") return openUrl("https://www.amazon.com/gp/mas/dl/android?p=" + package);
    // Any store name other than the two above ends up here.
    return openUrl("https://play.google.com/store/apps/details?id=" + package);
}

// A phone rates in the store it installed from. A desktop has none, so it shows the store page that any browser can:
// the one of an Apple phone, else the first listed store, taking the web store of every Android phone first.
bool Native::showRatingPopup(const RatingRequest& request) {
    const auto& stores = request.androidStores;
    std::string store = device().platformName() == "ios" ? "apple" : "";
    // With "amazon" and "google" listed in that order this picks "google"; with "amazon" alone,
    // "amazon".
    if (store.empty() && !stores.empty()) store = std::ranges::count(stores, "google") ? "google" : stores.front();
    if (store.empty()) return false;
    return showStorePage({store, request.iosAppId, request.androidPackageName});
}

bool Native::canShowSheet(SheetKind kind) const {
    return std::ranges::count(outside.sheets, kind) > 0;
}

bool Native::showSheet(const Sheet& sheet, Callback<SheetResult> onClose) {
    if (!canShowSheet(sheet.kind)) return false;
    // The list in `outside.sheets` alone decides, so `outside.showSheet` has to handle each kind
    // listed there.
    outside.showSheet(sheet, std::move(onClose));
    return true;
}

bool Native::saveToPhotoLibrary(const std::string& imagePath) {
    const QDir folder(outside.photoFolder.empty() ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                                                  : toQt(outside.photoFolder));
    const QFileInfo source(toQt(imagePath));
    QString name = source.fileName();
    // `QFile::copy` refuses to overwrite, so a free name is sought first: with "a.png" and
    // "a-2.png" taken, the copy becomes "a-3.png".
    for (int copy = 2; folder.exists(name); ++copy) {
        name = source.completeBaseName() + u'-' + QString::number(copy) + u'.' + source.suffix();
    }
    // The source is tested first, so a missing picture does not leave a new folder behind.
    const bool saved = source.isFile() && folder.mkpath(".") && QFile::copy(source.filePath(), folder.filePath(name));
    if (!saved) showAlert("Save to Photos", "The picture could not be saved.");
    return saved;
}

void Native::showAlert(std::string title, std::string message, std::vector<std::string> buttons,
                       Callback<int> onComplete) {
    // Filled in before the comparison, so that no buttons and a single "OK" count as the same
    // words.
    if (buttons.empty()) buttons = {"OK"};
    const SystemAlert::Words words{std::move(title), std::move(message), std::move(buttons)};
    // Title, message and buttons must all match. The `onComplete` of a call dropped here never
    // runs.
    if (std::ranges::any_of(openAlerts(), [&](const SystemAlert* alert) { return alert->words() == words; })) return;
    stage().systemLayer().add<SystemAlert>({words, std::move(onComplete)});
}

bool Native::isAlertUp() const {
    return !openAlerts().empty();
}

void Native::setActivityIndicator(bool on) {
    // Calls are not counted: one `false` takes the spinner down, however many times it was asked
    // for.
    if (!on) {
        spinner_.clean();
    } else if (!spinner_) {
        spinner_ = stage().systemLayer().add<SystemSpinner>();
        // Its shade swallows input, so it goes behind an alert that is already up, which can then
        // still be answered.
        spinner_->toBack();
    }
}

void Native::requestExit() {
    // This only tells the event loop to stop, so the code after the call still runs.
    QCoreApplication::exit();
}

}  // namespace tessavo
