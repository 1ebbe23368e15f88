#pragma once

#include "app/themes/builder/builder_area.h"
#include "app/themes/builder/overlay_theme_selection.h"
#include "app/themes/theme_page.h"

namespace tessavo {

// The page on which a theme is put together from up to four elements, previewed and saved, and on which personal lists
// are written, edited and deleted.
class overlay_build_theme : public ThemePage {
public:
    struct Options {
        ThemePack theme;  // Saving replaces a saved theme, and stores a remix of a built-in one.
        double width = QV_Defaults.ScreenWidth;
        double height = QV_Defaults.ScreenHeight;
        Callback<> callBack;  // The page has closed, saved or not.
    };

    explicit overlay_build_theme(Options options);

    void hide() override { close(options_.callBack); }

private:
    void addSaveControl();
    void addStrips();
    void directAddElement(const ThemeElement& element, std::size_t slot);
    void addElementToBuilder(const std::string& key);
    void previewTheme();
    void save();
    void editList(const ThemeElement& element);
    void confirmDelete(const std::string& key, const std::string& name);

    Options options_;
    Handle<BuilderArea> area_;
    Handle<overlay_theme_selection> lists_;
};

}  // namespace tessavo
