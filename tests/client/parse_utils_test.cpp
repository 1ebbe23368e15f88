#include "client/parse_utils.h"

#include "support/framework_fixture.h"

namespace tessavo {
namespace {

using namespace testing;
using ParseUtils = FrameworkFixture;

TEST_F(ParseUtils, ASearchBecomesTermsBetweenCommas) {
    EXPECT_THAT(parseSearch("  #love ##food،@me,\ta\tb\n"),
                FieldsAre("love,food,@me,a\tb", ElementsAre("love", "food", "@me", "a\tb"), std::nullopt));
    EXPECT_THAT(parseSearch(" # "), FieldsAre("", IsEmpty(), std::nullopt));

    const std::string link = "#a https://www.instagram.com/p/Cx1/";
    EXPECT_THAT(parseSearch(link), FieldsAre(link, IsEmpty(), QVG.translate("parse_error")));
}

TEST_F(ParseUtils, AnAccountIsNamedByItselfOrByItsLink) {
    for (const auto* text :
         {"@Name", "instagram.com/Name", "https://www.instagram.com/@Name/", "https://instagram.com/Name?igsh=a/b",
          "instagram.com/Name#x", "instagram.com/Name/reels"}) {
        EXPECT_EQ(parseUserIDorURL(text), "Name") << text;
    }
    EXPECT_EQ(parseUserIDorURL("instagram.com/p/@x"), "instagram.com/p/x");
}

}  // namespace
}  // namespace tessavo
