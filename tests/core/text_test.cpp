/*
 * Checks the text helpers against hand-picked inputs. code_point_count counts code points rather
 * than bytes. trim strips Unicode white space from both ends but keeps inner spaces and any
 * non-space character. is_email_address and has_picture_extension are run over lists of accepted
 * and refused inputs, and each loop streams the input so a failing case names itself.
 */
#include "progress/text.hpp"

#include <gtest/gtest.h>

namespace kelvara {
namespace {

TEST(Text, CountsCodePointsAndTrimsUnicodeWhiteSpace) {
    EXPECT_EQ(code_point_count(""), 0u);
    EXPECT_EQ(code_point_count("caf\u00e9"), 4u);
    EXPECT_EQ(code_point_count("\U0001F600x"), 2u);
    // The ends mix ASCII white space with no-break, em and ideographic spaces and a paragraph
    // separator, and all of them are removed.
    EXPECT_EQ(trim(" \t\r\n\u00a0\u2003Ada Lovelace\u3000\u2029\n"), "Ada Lovelace");
    EXPECT_EQ(trim("\u00a0"), "");
    EXPECT_EQ(trim("  inner  space "), "inner  space");
    // Not white space: zero-width space and a letter that ends in a continuation byte.
    EXPECT_EQ(trim("\u200bx\u200b"), "\u200bx\u200b");
    EXPECT_EQ(trim("\u00e0 "), "\u00e0");
}

TEST(Text, EmailPattern) {
    for (const char* good :
         {"ada@example.com", "a@b.c", "first.last@mail.example.org", "x@y..z", "\u00e9@\u00e9.\u00e9"}) {
        EXPECT_TRUE(is_email_address(good)) << good;
    }
    // Refused addresses include a missing or empty domain part, two @ signs, and a space or
    // no-break space anywhere in the address.
    for (const char* bad : {"", "ada", "ada@example", "@example.com", "ada@.com", "ada@example.", "a@@b.c",
                            "a@b@c.d", "ada @example.com", "ada@exa\u00a0mple.com"}) {
        EXPECT_FALSE(is_email_address(bad)) << bad;
    }
}

TEST(Text, PictureExtensionComesFromTheLastComponent) {
    for (const char* good :
         {"/home/ada/me.png", "me.GIF", "a.b.PnG", "/x/.hidden.png", "pictures.d/me.png"}) {
        EXPECT_TRUE(has_picture_extension(good)) << good;
    }
    // A name that is only a dot and png has no extension, and neither does a .png on a folder
    // above the last component.
    for (const char* bad :
         {".png", "/x/.png", "/x/..png", "me.jpeg", "me.png.txt", "png", "/x.png/me", "me."}) {
        EXPECT_FALSE(has_picture_extension(bad)) << bad;
    }
    // path_extension keeps the dot and the original letter case.
    EXPECT_EQ(path_extension("/a/b/Photo.PNG"), ".PNG");
}

}  // namespace
}  // namespace kelvara
