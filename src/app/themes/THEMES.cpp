/*
 * Builds the built-in caption elements and the themes made of them, once each, on first use.
 * Elements are added group by group to one list that numbers them as they come, so the order of
 * the calls decides their keys. Themes then look their elements up by full name and hold copies of
 * them. Small helpers put together the blank lines and indents that the texts need to keep their
 * shape in a caption.
 */
#include "app/themes/THEMES.h"

#include <algorithm>
#include <array>
#include <ctime>

namespace tessavo::THEMES {
namespace {

using enum ElementType;

// A count of zero or less gives an empty text.
std::string repeated(std::string_view text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

// Ends the running line, adds lines that look empty, and leaves what follows at the start of a fresh one.
std::string getEmptyLine(int count) {
    // Gives one line break more than `count`: getEmptyLine(1) is a break, a row of blanks and a
    // break, and getEmptyLine(5) has six breaks around and between five blank rows.
    return std::string(newline) + repeated(std::string(ig_empyline).append(newline), count);
}

std::string getSpaces(int count) {
    return repeated(ig_singlespace, count);
}

// Text before it ends on its own line and text after it starts on a new one, with a blank row on
// either side. Callers therefore need no line break at the ends of `text`.
std::string standingApart(const std::string& text) {
    return getEmptyLine(1) + text + getEmptyLine(1);
}

// The rows line up only while all keep the same number of characters. The last has no line break,
// because standingApart() adds it.
constexpr auto kCake =
    "┊┊┊┊┊┊┊┊┊┊┊┊☆┊┊\n"
    "┃┃┏╮┏╮┏╮┃┃┊┊┃┊┊\n"
    "┣┫┣┫┣╯┣╯╰┫┊╭┻╮┊\n"
    "┏╮┏╮┏╮┃┃╰╯┊┃╳┃┊\n"
    "┣┫┃┃┣┫╰┫┊┊╭┻━┻╮\n"
    "┗╯┗╯┃┃╰╯┊┊┃╳╳╳┃\n"
    "━━━━━━━━━━┻━━━┻";

constexpr auto kQuessel =
    "━━━━━━━━━━━━━━━━━━━┓━\n"
    "━┏━┓┓━┓┏━┓┏━┓┏━┓┏━┓┃━\n"
    "━┃━┃┃━┃┃━┛┗━┓┗━┓┃━┛┃━\n"
    "━┗━┃┗━┛┗━┛┗━┛┗━┛┗━┛┗━\n"
    "━━━┃━━━━━━━━━━━━━━━━━\n"
    "━━━┗━━━━━━━━━━━━━━━━━\n"
    "━━━━━━━━━━━━━━━━━━━━━";

// Numbers the elements in the order in which they are added. Saved themes hold these keys: only ever append.
struct ElementList {
    // The key comes from the size before the element is added, so the first is "el1". The returned
    // reference holds only until the next add(), which may move the whole vector: make changes
    // through it at once.
    ThemeElement& add(ElementType type, std::string title, std::string full_name, std::string description,
                      std::string payload) {
        return elements.emplace_back(ThemeElement{.unique_key = "el" + std::to_string(elements.size() + 1),
                                                  .type = type,
                                                  .title = std::move(title),
                                                  .full_name = std::move(full_name),
                                                  .description = std::move(description),
                                                  .payload = std::move(payload),
                                                  .baseColor = TYPES(type).baseColor,
                                                  .icon = TYPES(type).icon});
    }

    std::vector<ThemeElement> elements;
};

// These eight take the keys "el1" to "el8".
void addAttentionLines(ElementList& list) {
    list.add(ATTN, "𝓝𝓮𝔀 𝓹𝓸𝓼𝓽", "New Post", "Shows 𝓝𝓮𝔀 𝓹𝓸𝓼𝓽 in Fancy Font by default", "𝓝𝓮𝔀 𝓹𝓸𝓼𝓽");
    list.add(ATTN, "ᑎEᗯ ᑭOᔕT!", "New Post", "Shows ᑎEᗯ ᑭOᔕT! in Canadian font by default.", "ᑎEᗯ ᑭOᔕT!");
    list.add(ATTN, "𝙘𝙡𝙞𝙘𝙠", "Click arrows",
             "this attention getter shows a series of arrows encouraging the viewer to stop and expand the caption",
             standingApart(getSpaces(12) + "𝙘𝙡𝙞𝙘𝙠" + getSpaces(2) + "➡"));
    list.add(ATTN, "New 🎀", "New with ribbons", "this attention line is the word new with ribbons",
             "⋆  🎀  𝓃𝑒𝓌  🎀  ⋆" + getEmptyLine(1));
    list.add(ATTN, "Birthday 1", "Birthday Cake", "A Happy Birthday cake", standingApart(kCake));
    list.add(ATTN, "Birthday 2", "Happy Birthday", "A Special Happy Birthday message with a cat",
             standingApart("ฅ^•ﻌ•^ฅ\n╠╣APPY\nBIRT╠╣DAY!"));
    list.add(ATTN, "Christmas", "Merry Christmas", "𝕸𝖊𝖗𝖗𝖞 𝕮𝖍𝖗𝖎𝖘𝖙𝖒𝖆𝖘✍", "𝕸𝖊𝖗𝖗𝖞 𝕮𝖍𝖗𝖎𝖘𝖙𝖒𝖆𝖘✍" + getEmptyLine(1));
    list.add(ATTN, "Holidays", "Happy Holidays", "🅷🅰🅿🅿🆈 🅷🅾🅻🅸🅳🅰🆈🆂 🎁", "🅷🅰🅿🅿🆈 🅷🅾🅻🅸🅳🅰🆈🆂 🎁" + getEmptyLine(1));
}

void addSeparations(ElementList& list) {
    const std::string pattern =
        "You can use this pattern as a line break between your caption and your hashtags - or anywhere";
    // Blanks alone do the centring, so the dot is in the middle only for a certain text width.
    const std::string centredDot = getSpaces(18) + "•";
    list.add(SEP, "5 Dots", "5 Dot Separation", "This is a classic separation of 5 vertical dots",
             standingApart(repeated("\n•", 5) + "\n"));
    list.add(SEP, "Clean", "Clean Separation", "This is a separation of 5 empty spaces. Very clean.", getEmptyLine(5));
    list.add(SEP, "Bar", "Bar Stairstep", "This is a separation of bars in a mini stair step pattern",
             standingApart("―\n" + getSpaces(2) + "―\n" + getSpaces(4) + "―"));
    // The first dot stands without a line break and the four repeated ones each begin with one,
    // which makes five rows.
    list.add(SEP, "Center •", "Centered Dots", "5 dots that are centered in the screen",
             standingApart(centredDot + repeated("\n" + centredDot, 4)));
    // Each of the five rungs begins its own row, indented by 5 blanks; the foot is indented by 6.
    list.add(SEP, "Ladder", "Ladder", "A ladder down",
             standingApart("__________" + repeated("\n" + getSpaces(5) + "╠╣", 5) + "\n" + getSpaces(6) + "━━━━━━"));
    list.add(SEP, "Pat ◉_◉", "Pattern Dots", pattern, standingApart("◉_◉ ◉_◉ ◉_◉ ◉_◉ ◉_◉ ◉_◉ ◉_◉"));
    list.add(SEP, "Pat ┻━┻", "Pattern Table", pattern, standingApart("┻━┻┻━┻┻━┻┻━┻┻━┻┻━┻"));
    // The picture is set through the reference before anything else is added to the list.
    auto& tagsBelow = list.add(SEP, "Tags below", "Hashtags Below",
                               "A nice separation between your caption and your hashtags. See image.\n",
                               standingApart("↙↙Hashtags↘↘"));
    tagsBelow.image = {"app_source_folder/images/tagsep_graphic.png", 263, 92};
}

void addSignatures(ElementList& list) {
    const std::string blank = getSpaces(1);
    const std::string stars = "★·.·´¯`·.·★";
    list.add(SIG, "Shrug ツ", "Signature ツ", "this signature highlights your handle with old style pointers",
             standingApart("ツ" + blank + "☞☞☞" + blank + "¯_(ツ)_/¯" + blank + "☜☜☜"));
    list.add(SIG, "ᕕ( ᐛ )ᕗ", "I can do it",
             "The i can do it signature shows personality and can provide a good sign off before hashtags",
             standingApart(stars + blank + "ᕕ( ᐛ )ᕗ" + blank + stars));
    list.add(SIG, "(｡◕‿◕｡)", "Smile with me", "this signature is a simple smile", standingApart("(｡◕‿◕｡)"));
    list.add(SIG, "𝓛𝓸𝓿𝓮 𝔂𝓸𝓾", "Love you all!",
             "Love you all - in fancy font. Good to sign off after all other text and before hashtags",
             standingApart("𝓛𝓸𝓿𝓮 𝔂𝓸𝓾 𝓪𝓵𝓵!"));
    auto& quessel = list.add(SIG, "Quessel", "Quessel", "Special Quessel Caption. Try it!",
                             standingApart(kQuessel) + "#itisquessel");
    quessel.lang = "arabic";
}

// The order of these calls is part of the saved keys. The separations start at "el9", the
// signatures at "el17", and the example list is "el22". One more attention line at the end of its
// group would take "el9" from the five dots and shift all that follow, so a new element belongs
// after the last add() here, whatever its type.
std::vector<ThemeElement> makeElements() {
    ElementList list;
    addAttentionLines(list);
    addSeparations(list);
    addSignatures(list);
    list.add(LIST, "Ex. text", "Example Text",
             "This is an example Sponsor List.\n\nLists can contain anything including @mentions and #personal tag "
             "lists. Any tags included in lists are counted and will not push your post over the maximum of 30 tags "
             "allowed.",
             "Your text can be written here, and replaced or edited when you paste into instagram. #tessavothemes\n");
    // A member is not moved out of a local by a plain return; without the move the whole vector
    // would be copied.
    return std::move(list.elements);
}

std::vector<ThemePack> makePacks() {
    std::vector<ThemePack> packs;
    // Keys run from "th1" in the order of the calls, so a new theme goes last if the present keys
    // are to stay. The result refers into the vector and must be used before the next call.
    const auto add = [&](std::string title, std::string description,
                         std::initializer_list<std::string_view> fullNames) -> ThemePack& {
        // The packs are built once per run, so the time is that of the first call to PACKS().
        ThemePack pack{.unique_key = "th" + std::to_string(packs.size() + 1),
                       .title = std::move(title),
                       .description = std::move(description),
                       .timestamp = std::time(nullptr)};
        // Each name must equal the full name of an element exactly, since the result of the search
        // is dereferenced without a check. The first match wins: "New Post" belongs to both "el1"
        // and "el2" and would give "el1". Renaming an element means renaming it in the packs below
        // too.
        for (const auto name : fullNames) {
            pack.elements.push_back(*std::ranges::find(ELEMENTS(), name, &ThemeElement::full_name));
        }
        return packs.emplace_back(std::move(pack));
    };
    add("Classic", "Classic style for instagram posts", {"Example Text", "5 Dot Separation", "Signature ツ"});
    add("Delight", "A delightful theme with stylized intro as well as exit",
        {"New with ribbons", "Example Text", "Love you all!", "Clean Separation"});
    add("Mystery", "A simple clean arrow and click encouraging the reader to stop on your post",
        {"Click arrows", "Example Text"});
    add("Birthday", "A birthday message!", {"Birthday Cake", "Clean Separation", "Smile with me"});
    add("Quessel!", "Limited time Varno Quessel Theme!", {"Quessel", "Centered Dots", "Hashtags Below"}).lang =
        "arabic";
    add("Christmas!", "Merry Christmas in special font", {"Merry Christmas", "Love you all!", "Clean Separation"});
    add("Happy Holidays", "Happy Holidays in special font", {"Happy Holidays", "5 Dot Separation"});
    return packs;
}

}  // namespace

// The type's number picks the row, so the rows must follow the order of the enumerators. A number
// past the last row makes at() throw.
const TypeLook& TYPES(ElementType type) {
    static const std::array<TypeLook, 4> looks{{
        {rgb(254, 150, 17), {"app_source_folder/images/icon_attention.png", 29, 20}},
        {rgb(29, 158, 241), {"app_source_folder/images/icon_separation.png", 20, 19}},
        {rgb(254, 78, 18), {"app_source_folder/images/icon_signature.png", 21, 21}},
        {rgb(116, 0, 77), {"app_source_folder/images/icon_list.png", 20, 18}},
    }};
    return looks.at(static_cast<std::size_t>(type));
}

// Built on the first call and kept until the program ends, so references to it stay valid.
// makePacks() relies on this to find the elements whichever of the two lists is asked for first.
const std::vector<ThemeElement>& ELEMENTS() {
    static const auto elements = makeElements();
    return elements;
}

const std::vector<ThemePack>& PACKS() {
    static const auto packs = makePacks();
    return packs;
}

}  // namespace tessavo::THEMES
