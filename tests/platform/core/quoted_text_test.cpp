#include "platform/core/QuotedText.h"

#include <gtest/gtest.h>

namespace farm::test {
namespace {

// Text from a file in a message: one line, printable, and still readable where it was plain.
TEST(QuotedTextTest, FileBytesBecomeOneEscapedLine) {
    const struct {
        std::string text, quoted;
    } cases[] = {
        {"Tractor", R"("Tractor")"},
        {"say \"hi\" \\ bye", R"("say \"hi\" \\ bye")"},
        {"two\nlines\r\tand\x01\x7f", R"("two\nlines\r\tand\x01\x7F")"},
        {"\xff\xc3 ok", R"("\xFF\xC3 ok")"},      // bytes that are not UTF-8
        {"Ølfeld \xe2\x82\xac", "\"Ølfeld €\""},  // UTF-8 stays as it is
        {std::string(250, 'a'), "\"" + std::string(200, 'a') + "\"..."},
    };
    for (const auto& c : cases) EXPECT_EQ(Quoted(c.text), c.quoted);
    EXPECT_EQ(Article("Agriculture"), "an");
    EXPECT_EQ(Article("CarType"), "a");
}

}  // namespace
}  // namespace farm::test
