// The Profile page: the preview, choosing and removing a picture, and saving the details with the
// picture copy, on real PNG and GIF files in a temporary data folder.

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QRegularExpression>
#include <QTextEdit>
#include <filesystem>
#include <fstream>

#include "app/style/palette.hpp"
#include "app_fixture.hpp"

namespace kelvara::testing {
namespace {

namespace fs = std::filesystem;

// Drives the Profile page through the fixture's app and its desktop double, which records message
// boxes and file dialogs and supplies the next dialog answer. The checks cover the preview,
// choosing and removing a picture, and saving details with the picture copy. Helpers write real
// PNG and GIF files, including a hand-built GIF, a padded PNG of an exact byte size and a tiny PNG
// with huge dimensions. ProfilePage::open must run before any widget helper. choose then stages a
// file and save commits the form. LIMIT sits at the edge of the size rule: a file of exactly LIMIT
// bytes is accepted and one byte more is refused.
constexpr std::uintmax_t LIMIT = 5242880;

// The colour of pixel (x, y) in the pictures written here, so that a preview shows which source
// pixels it kept.
QRgb pattern(int x, int y) {
    // Red and green hold x and y modulo 256, and blue holds their multiples of 256, so every pixel
    // is distinct while both coordinates stay below 4096. For example, (300, 20) gives qRgb(44,
    // 20, 16).
    return qRgb(x % 256, y % 256, (x / 256) * 16 + y / 256);
}

// Creates the parent folders first, because the cases write into "mine" and the pictures folder
// before anything else exists there.
fs::path write_png(const fs::path& path, int width, int height) {
    fs::create_directories(path.parent_path());
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, pattern(x, y));
        }
    }
    // A failed save is only recorded as a test failure, and the path is still returned, so later
    // expectations fail on the missing file rather than crash here.
    EXPECT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
    return path;
}

// The toolkit writes no GIF, so this writes one by hand: four colours, and an LZW stream with a
// clear code before every two pixels, which keeps every code three bits wide.
fs::path write_gif(const fs::path& path, int width, int height) {
    // The logical screen and the single image frame both take the full width and height, written
    // little-endian by u16.
    std::string out = "GIF89a";
    const auto u16 = [&out](int value) {
        out += static_cast<char>(value & 0xFF);
        out += static_cast<char>(value >> 8);
    };
    u16(width);
    u16(height);
    out += '\x81';  // a global table of four colours
    // Background colour index and pixel aspect ratio, both zero.
    out += std::string(2, '\0');
    out += std::string("\x00\x00\x00\xFF\x00\x00\x00\xFF\x00\x00\x00\xFF", 12);
    out += ',';
    u16(0);
    u16(0);
    u16(width);
    u16(height);
    // No local colour table and no interlacing, so the frame uses the global four-colour table.
    out += '\0';
    out += '\x02';  // minimum code size
    std::string data;
    // bits holds codes not yet flushed, packed least significant bit first as GIF requires, and
    // count is how many of those bits are pending.
    unsigned bits = 0;
    int count = 0;
    const auto put_code = [&](unsigned code) {
        bits |= code << count;
        count += 3;
        while (count >= 8) {
            data += static_cast<char>(bits & 0xFF);
            bits >>= 8;
            count -= 8;
        }
    };
    const int pixels = width * height;
    for (int i = 0; i < pixels; ++i) {
        if (i % 2 == 0) {
            put_code(4);  // clear
        }
        // The colour index is (x + y) % 4, so the colour follows diagonals and a preview that
        // keeps every third pixel can be checked against a known index.
        put_code(static_cast<unsigned>((i % width + i / width) % 4));
    }
    put_code(5);  // end of information
    // Flushes the last partial byte, whose high bits stay zero.
    if (count > 0) {
        data += static_cast<char>(bits & 0xFF);
    }
    // GIF data travels in sub-blocks of at most 255 bytes, each led by its length, and a
    // zero-length block ends the stream.
    for (std::size_t at = 0; at < data.size(); at += 255) {
        const std::string block = data.substr(at, 255);
        out += static_cast<char>(block.size());
        out += block;
    }
    out += '\0';
    out += ';';
    write_text(path, out);
    return path;
}

// A valid PNG of exactly `size` bytes: a small picture followed by padding after its end chunk.
fs::path write_png_of_size(const fs::path& path, std::uintmax_t size) {
    write_png(path, 40, 30);
    std::string bytes = read_text(path);
    bytes.resize(size, '\0');
    write_text(path, bytes);
    return path;
}

// A valid PNG of `width` × `height` black RGB pixels that stays small on disk: its deflate stream
// is one zero byte, then back-references that repeat it (fixed Huffman codes, 13 bits each).
fs::path write_huge_png(const fs::path& path, int width, int height) {
    // The standard table-driven CRC-32 that closes each PNG chunk, computed over the chunk type
    // and data.
    std::uint32_t table[256];
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        table[n] = c;
    }
    const auto crc = [&table](const std::string& bytes) {
        std::uint32_t c = 0xFFFFFFFFu;
        for (const char byte : bytes) {
            c = table[(c ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (c >> 8);
        }
        return c ^ 0xFFFFFFFFu;
    };
    const auto be32 = [](std::uint32_t value) {
        std::string out(4, '\0');
        for (int i = 0; i < 4; ++i) {
            out[static_cast<std::size_t>(i)] = static_cast<char>((value >> (24 - 8 * i)) & 0xFF);
        }
        return out;
    };
    // The two zlib header bytes are followed by a single deflate block and the Adler-32 checksum
    // of the uncompressed bytes.
    std::string zlib = "\x78\x01";
    std::uint32_t bit_buffer = 0;
    int bit_count = 0;
    // Deflate fills each byte from its least significant bit, so put_bit appends one byte each
    // time eight bits have been collected.
    const auto put_bit = [&](std::uint32_t bit) {
        bit_buffer |= bit << bit_count;
        if (++bit_count == 8) {
            zlib += static_cast<char>(bit_buffer);
            bit_buffer = 0;
            bit_count = 0;
        }
    };
    const auto put_code = [&](std::uint32_t code, int length) {  // Huffman codes go most significant bit first
        for (int i = length - 1; i >= 0; --i) {
            put_bit((code >> i) & 1);
        }
    };
    put_bit(1);  // last block
    put_bit(1);  // fixed codes: type 01, least significant bit first
    put_bit(0);
    // Each row is one filter byte plus three bytes per pixel, all zero. For 12000 × 12000 that
    // gives 12000 × 36001 = 432,012,000 bytes.
    const std::uint64_t total = static_cast<std::uint64_t>(height) * (1 + 3ull * static_cast<std::uint64_t>(width));
    put_code(0x30, 8);  // literal 0
    // The first literal already supplies one byte, so the rest is copied in runs of 258 from one
    // byte back. For 12000 × 12000 that is 1,674,465 runs of 13 bits each, about 2.7 million
    // bytes, which stays below LIMIT, plus 29 leftover literals.
    for (std::uint64_t i = 0; i < (total - 1) / 258; ++i) {
        put_code(0xC5, 8);  // length 258
        put_code(0, 5);     // distance 1
    }
    for (std::uint64_t i = 0; i < (total - 1) % 258; ++i) {
        put_code(0x30, 8);
    }
    // The block is padded to a whole byte before the checksum, since the checksum must start on a
    // byte boundary.
    put_code(0, 7);  // end of block
    while (bit_count != 0) {
        put_bit(0);
    }
    // For all-zero data the Adler sum a stays 1 and the sum b gains 1 per byte, so b is total
    // modulo 65521.
    zlib += be32(static_cast<std::uint32_t>((total % 65521) << 16 | 1));  // Adler-32 of zero bytes
    const auto chunk = [&](const std::string& type, const std::string& data) {
        return be32(static_cast<std::uint32_t>(data.size())) + type + data + be32(crc(type + data));
    };
    const std::string header = be32(static_cast<std::uint32_t>(width)) + be32(static_cast<std::uint32_t>(height)) +
                               std::string("\x08\x02\x00\x00\x00", 5);
    // Unlike write_gif, this writer makes the folders itself before writing.
    fs::create_directories(path.parent_path());
    write_text(path, std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", zlib) +
                         chunk("IEND", ""));
    return path;
}

// Appends zero bytes after the file's end so that it is still a valid PNG, only bigger. It is used
// to change a file after it has been chosen.
void grow_to(const fs::path& path, std::uintmax_t size) {
    std::string bytes = read_text(path);
    bytes.resize(size, '\0');
    write_text(path, bytes);
}

class ProfilePage : public AppFixture {
protected:
    // Starts the app on the given progress JSON and shows the Profile page. Every widget helper
    // below depends on this having run.
    void open(const std::string& progress_json = "") {
        start(progress_json);
        app->show_page("Profile");
    }
    // Starts on a progress file whose saved picture is `picture`.
    void open_with_picture(const fs::path& picture) {
        open(R"({"onboarding_complete": true, "profile_picture": ")" + picture.string() + "\"}");
    }

    // Copies live next to the progress file, so the tests and the app agree on the folder without
    // asking the app.
    fs::path pictures_folder() const { return progress_path().parent_path() / "profile-pictures"; }
    // A place under the temporary folder but outside the app's data, standing for the learner's
    // own files.
    fs::path outside(const std::string& name) const { return folder.path() / "mine" / name; }
    // Lists the direct entries of the pictures folder, or nothing when the folder does not exist.
    // Tests use this to count copies left behind.
    std::vector<fs::path> pictures() const {
        std::vector<fs::path> found;
        if (fs::is_directory(pictures_folder())) {
            for (const auto& item : fs::directory_iterator(pictures_folder())) {
                found.push_back(item.path());
            }
        }
        return found;
    }

    // The answer is stored before the click so the button's file dialog receives it. No path
    // stands for a cancelled dialog.
    void choose(const std::optional<fs::path>& path) {
        desktop.next_file =
            path ? std::optional<QString>(QString::fromStdString(path->string())) : std::nullopt;
        button("Choose PNG or GIF")->click();
    }
    void save() { button("Save profile details")->click(); }

    QLabel* preview() const { return app->profile_picture_preview; }
    QSize preview_picture() const {
        // An empty QSize means no pixmap is shown, which lets a size comparison also check for the
        // "no picture" state.
        return preview()->pixmap().isNull() ? QSize() : preview()->pixmap().size();
    }
    QLineEdit* line(const char* key) const { return root->findChild<QLineEdit*>(key); }
    QTextEdit* box(const char* key) const { return root->findChild<QTextEdit*>(key); }
    const std::string& saved_picture() const { return store->state().profile_picture; }
    std::size_t box_count() const { return desktop.boxes.size(); }
};

TEST_F(ProfilePage, RendersHeadingCardsAndForm) {
    // The heading uses profile_name while the Full name field stays empty, so the two are read
    // from different keys.
    open(R"({"onboarding_complete": true, "profile_name": "Sam", "profile_email": "sam@example.org",
             "profile_address": "1 Road\nTown"})");
    EXPECT_TRUE(has_label("LOCAL LEARNER PROFILE"));
    EXPECT_TRUE(has_label("Welcome, Sam."));
    EXPECT_TRUE(has_label("Optional profile details for this local app demo. Nothing is uploaded."));
    EXPECT_TRUE(has_label("PRIVACY NOTE"));
    EXPECT_EQ(label("PRIVACY NOTE")->palette().color(QPalette::WindowText), ui::WARNING_BROWN);
    EXPECT_TRUE(
        has_label("These details and the selected picture are stored unencrypted on this Windows device in "
                  "the app's local data folder. They are not sent to a server or PayPal. Only enter details "
                  "you are comfortable storing here."));
    EXPECT_TRUE(has_label("PROFILE PICTURE"));
    for (const char* caption : {"Full name", "Email address", "Birthday (YYYY-MM-DD)",
                                "Home / contact address", "Billing address"}) {
        EXPECT_TRUE(has_label(caption)) << caption;
    }
    EXPECT_EQ(line("full_name")->text(), "");
    EXPECT_EQ(line("email")->text(), "sam@example.org");
    EXPECT_EQ(line("birthday")->text(), "");
    EXPECT_EQ(box("address")->toPlainText(), "1 Road\nTown");
    EXPECT_EQ(box("billing_address")->toPlainText(), "");
    EXPECT_EQ(box("address")->palette().color(QPalette::Base), ui::LIGHT_FIELD);
    ASSERT_NE(button("Remove picture"), nullptr);

    EXPECT_EQ(preview()->text(), "No picture selected");
    EXPECT_TRUE(preview()->pixmap().isNull());
    EXPECT_FALSE(app->profile_photo_image.has_value());
    EXPECT_EQ(preview()->palette().color(QPalette::Window), ui::LIGHT_FIELD);
    const QFontMetrics metrics(preview()->font());
    // With no picture, the preview is capped at a size measured from its own font metrics.
    EXPECT_EQ(preview()->maximumSize(), QSize(metrics.horizontalAdvance('0') * 18,
                                              metrics.lineSpacing() * 7));  // 18 characters by 7 lines

    EXPECT_TRUE(has_label("No demo purchases recorded."));
    button("Browse demo shop")->click();
    EXPECT_EQ(app->page, "Shop");
}

TEST_F(ProfilePage, BillingCardListsPurchasesInRecordedOrder) {
    // The purchase lines must follow this recorded order, not an order of their own.
    open(R"({"demo_purchases": ["pro", "pack-data-stories"]})");
    EXPECT_TRUE(has_label("BILLING & DEMO PURCHASES"));
    EXPECT_TRUE(
        has_label("No real billing account or PayPal transaction is connected. These local demo records "
                  "are not proof of purchase."));
    QStringList lines;
    for (QLabel* shown : root->findChildren<QLabel*>()) {
        if (shown->text().startsWith("Demo owned")) {
            lines << shown->text();
        }
    }
    EXPECT_EQ(lines, QStringList({QString::fromUtf8("Demo owned · Kelvara Pro · $29.99 USD"),
                                  QString::fromUtf8("Demo owned · Data Stories Pack · $10.00 USD")}));
    EXPECT_FALSE(has_label("No demo purchases recorded."));
}

TEST_F(ProfilePage, HeadingFollowsTheSavedFullName) {
    open();
    EXPECT_TRUE(has_label("Welcome, Learner."));
    // The surrounding spaces are trimmed before storing, and the heading is rebuilt from the
    // stored value.
    line("full_name")->setText("  Ada Lovelace ");
    save();
    EXPECT_TRUE(desktop.boxes.empty());
    EXPECT_EQ(store->state().profile_full_name, "Ada Lovelace");
    EXPECT_TRUE(has_label("Welcome, Ada Lovelace."));
    EXPECT_FALSE(has_label("Welcome, Learner."));
}

TEST_F(ProfilePage, SavesEveryDetailAndMultiLineAddresses) {
    open();
    line("full_name")->setText("Ada");
    line("email")->setText("ada@example.org");
    line("birthday")->setText("1990-12-10");
    // The trailing newline of the address is dropped on save, while the blank middle line of the
    // billing address is kept.
    box("address")->setPlainText("12 Main St\nSpringfield\n");
    box("billing_address")->setPlainText("PO Box 7\n\nSpringfield");
    save();
    EXPECT_TRUE(desktop.boxes.empty());
    const ProgressState& state = store->state();
    EXPECT_EQ(state.profile_full_name, "Ada");
    EXPECT_EQ(state.profile_email, "ada@example.org");
    EXPECT_EQ(state.profile_birthday, "1990-12-10");
    EXPECT_EQ(state.profile_address, "12 Main St\nSpringfield");
    EXPECT_EQ(state.profile_billing_address, "PO Box 7\n\nSpringfield");
    EXPECT_EQ(saved_picture(), "");
    // Without a chosen picture, saving must not create the pictures folder at all.
    EXPECT_FALSE(fs::exists(pictures_folder()));
    // The page is rendered anew from the saved record.
    EXPECT_EQ(box("address")->toPlainText(), "12 Main St\nSpringfield");
    // A fresh store reading the same file shows that the trimmed value reached disk, not just
    // memory.
    ProgressStore reloaded(progress_path(), [this] { return today; });
    EXPECT_EQ(reloaded.state().profile_address, "12 Main St\nSpringfield");
}

TEST_F(ProfilePage, PreviewKeepsEveryFthPixel) {
    struct Case {
        int width, height;
        QSize shown;
        int factor;
    };
    open();
    // The expected sizes fit a factor equal to the longer side divided by 128, rounded up, with
    // each side then divided by that factor and rounded up. For example, 10 × 300 gives factor 3
    // and 4 × 100, and 129 × 10 gives factor 2 and 65 × 5.
    const std::vector<Case> cases{{128, 128, {128, 128}, 1}, {129, 10, {65, 5}, 2},
                                  {200, 90, {100, 45}, 2},   {1000, 1000, {125, 125}, 8},
                                  {10, 300, {4, 100}, 3},    {3, 2, {3, 2}, 1}};
    for (const Case& c : cases) {
        const auto picture = write_png(
            outside(std::to_string(c.width) + "x" + std::to_string(c.height) + ".png"), c.width, c.height);
        choose(picture);
        SCOPED_TRACE(picture.string());
        EXPECT_TRUE(desktop.boxes.empty());
        ASSERT_TRUE(app->profile_photo_image.has_value());
        const QImage& shown = *app->profile_photo_image;
        EXPECT_EQ(shown.size(), c.shown);
        EXPECT_EQ(preview_picture(), c.shown);
        EXPECT_EQ(preview()->maximumSize(), c.shown);
        EXPECT_EQ(preview()->text(), "");
        // The first pixel, the last pixel and an inner pixel each map back to source pixel
        // (x·factor, y·factor). For 10 × 300 the last one is (3, 99) from source (9, 297).
        for (const QPoint at : {QPoint(0, 0), QPoint(c.shown.width() - 1, c.shown.height() - 1),
                                QPoint(c.shown.width() / 2, c.shown.height() / 3)}) {
            EXPECT_EQ(shown.pixel(at), pattern(at.x() * c.factor, at.y() * c.factor))
                << at.x() << "," << at.y();
        }
        // Choosing only sets the draft to the chosen path. Nothing is copied until save.
        EXPECT_EQ(app->profile_picture_draft, QString::fromStdString(picture.string()));
    }
}

TEST_F(ProfilePage, GifPicturesAreShownAndSaved) {
    open();
    // The upper-case extension is accepted, and at 300 × 20 the factor 3 gives a 100 × 7 preview.
    const auto picture = write_gif(outside("spin.GIF"), 300, 20);
    choose(picture);
    EXPECT_TRUE(desktop.boxes.empty());
    EXPECT_EQ(preview_picture(), QSize(100, 7));
    ASSERT_TRUE(app->profile_photo_image.has_value());
    EXPECT_EQ(app->profile_photo_image->pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(app->profile_photo_image->pixel(1, 0), qRgb(0, 0, 0xFF));  // source pixel (3, 0): colour 3
    save();
    EXPECT_TRUE(desktop.boxes.empty());
    ASSERT_EQ(pictures().size(), 1u);
    EXPECT_EQ(pictures()[0].extension(), ".gif");
    // The saved copy is byte-for-byte the chosen file under a lower-case extension, with no
    // re-encoding.
    EXPECT_EQ(read_text(pictures()[0]), read_text(picture));
    EXPECT_EQ(preview_picture(), QSize(100, 7));
}

TEST_F(ProfilePage, RejectedChoicesKeepThePreviousDraft) {
    open();
    const auto good = write_png(outside("good.png"), 20, 10);
    choose(good);
    ASSERT_EQ(preview_picture(), QSize(20, 10));
    // Every rejected choice below must leave this draft and its 20 × 10 preview untouched.
    const QString draft = app->profile_picture_draft;

    const auto truncated = outside("truncated.png");
    // Half of a valid 300 × 300 PNG: it passes the name and size checks but cannot be decoded.
    write_png(truncated, 300, 300);
    const std::string whole = read_text(truncated);
    write_text(truncated, whole.substr(0, whole.size() / 2));
    fs::create_directories(outside("folder.png"));
    write_text(outside("notes.png"), "not a picture\n");
    const QString unsupported = "Choose a PNG or GIF image.";
    struct Case {
        fs::path file;
        QString kind, title;
        QString message;  // for an error: a part of the failure's own text, which names the file
    };
    // Warnings come from the name, byte-size and dimension checks, and each has a fixed message.
    // Errors come from opening or decoding, and their text ends with the file name. The ".png"
    // name counts as having no extension, like "photo".
    const std::vector<Case> cases{
        {write_png(outside("photo.jpg"), 4, 4), "warning", "Unsupported picture", unsupported},
        {write_png(outside("photo.png.txt"), 4, 4), "warning", "Unsupported picture", unsupported},
        {write_png(outside("photo"), 4, 4), "warning", "Unsupported picture", unsupported},
        {write_png(outside(".png"), 4, 4), "warning", "Unsupported picture", unsupported},
        {write_png_of_size(outside("big.png"), LIMIT + 1), "warning", "Picture is too large",
         "Choose a picture smaller than 5 MB."},
        // A small file of huge dimensions is refused by the size rule with its real reason.
        {write_huge_png(outside("huge.png"), 12000, 12000), "warning", "Picture is too large",
         QString::fromUtf8("Choose a picture of at most 8192 \u00D7 8192 pixels. "
                           "This one is 12000 \u00D7 12000 pixels.")},
        {outside("missing.png"), "error", "Could not open picture", "missing.png"},
        {truncated, "error", "Could not open picture", "truncated.png"},
        {outside("notes.png"), "error", "Could not open picture", "notes.png"},
        {outside("folder.png"), "error", "Could not open picture", "folder.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        const std::size_t before = box_count();
        choose(c.file);
        // Exactly one new box per refused choice, so each refusal is reported once.
        ASSERT_EQ(box_count(), before + 1);
        EXPECT_EQ(desktop.last_box().kind, c.kind);
        EXPECT_EQ(desktop.last_box().title, c.title);
        EXPECT_EQ(desktop.last_box().parent, root.get());
        if (c.kind == "error") {
            EXPECT_TRUE(desktop.last_box().message.endsWith(c.message))
                << desktop.last_box().message.toStdString();
        } else {
            EXPECT_EQ(desktop.last_box().message, c.message);
        }
        EXPECT_EQ(app->profile_picture_draft, draft);
        EXPECT_EQ(preview_picture(), QSize(20, 10));
    }

    // Cancelling the dialog changes nothing either.
    const std::size_t before = box_count();
    // No file means a cancelled dialog, which must add no box and keep the draft. The dialog
    // request itself is still recorded.
    choose(std::nullopt);
    EXPECT_EQ(box_count(), before);
    EXPECT_EQ(app->profile_picture_draft, draft);
    ASSERT_FALSE(desktop.file_dialogs.empty());
    EXPECT_EQ(desktop.file_dialogs.back().title, "Choose a profile picture");
    EXPECT_EQ(desktop.file_dialogs.back().message, "PNG and GIF images (*.png *.gif)");
    EXPECT_EQ(desktop.file_dialogs.back().parent, root.get());
    EXPECT_EQ(saved_picture(), "");
    EXPECT_FALSE(fs::exists(pictures_folder()));
}

TEST_F(ProfilePage, PictureOfExactlyTheLimitIsAccepted) {
    open();
    const auto picture = write_png_of_size(outside("exact.png"), LIMIT);
    // Guards the premise: the padded file must be exactly LIMIT bytes, or the case would not test
    // the edge.
    ASSERT_EQ(fs::file_size(picture), LIMIT);
    choose(picture);
    EXPECT_TRUE(desktop.boxes.empty());
    EXPECT_EQ(preview_picture(), QSize(40, 30));
    save();
    EXPECT_TRUE(desktop.boxes.empty());
    ASSERT_EQ(pictures().size(), 1u);
    EXPECT_EQ(fs::file_size(pictures()[0]), LIMIT);
    EXPECT_EQ(saved_picture(), pictures()[0].string());
}

TEST_F(ProfilePage, PictureThatGrewAfterChoosingIsNotSaved) {
    open();
    const auto picture = write_png(outside("growing.png"), 10, 10);
    choose(picture);
    // The file passed the size rule when chosen and now exceeds it, so the rule has to be checked
    // again when saving.
    grow_to(picture, LIMIT + 1);
    line("full_name")->setText("Ada");
    save();
    ASSERT_EQ(box_count(), 1u);
    EXPECT_EQ(desktop.last_box().title, "Picture is too large");
    EXPECT_EQ(desktop.last_box().message, "Choose a picture smaller than 5 MB.");
    // The size refusal stops the whole save: no details stored and no copy made, while the typed
    // name stays in the form.
    EXPECT_EQ(store->state().profile_full_name, "");
    EXPECT_TRUE(pictures().empty());
    EXPECT_EQ(line("full_name")->text(), "Ada");
}

TEST_F(ProfilePage, NewPictureIsCopiedUnderARandomNameAndTheOldCopyDeleted) {
    // A copy already in the folder under the same name scheme, so the test can tell that the old
    // copy is removed when the new one arrives.
    const auto old_copy =
        write_png(progress_path().parent_path() / "profile-pictures" / "profile-00000000000000aa.png", 8, 8);
    open_with_picture(old_copy);
    EXPECT_EQ(preview_picture(), QSize(8, 8));
    const auto chosen = write_png(outside("Portrait.PNG"), 50, 40);
    choose(chosen);
    save();
    EXPECT_TRUE(desktop.boxes.empty());

    const QString stored = QString::fromStdString(saved_picture());
    const QString expected_folder = QString::fromStdString(fs::absolute(pictures_folder()).string());
    // The stored path is absolute, inside the pictures folder, named "profile-" with 16 lower-case
    // hex digits, and ends in ".png" even though the chosen file ends in ".PNG".
    EXPECT_TRUE(
        QRegularExpression("^" + QRegularExpression::escape(expected_folder) + "/profile-[0-9a-f]{16}\\.png$")
            .match(stored)
            .hasMatch())
        << stored.toStdString();
    EXPECT_EQ(read_text(saved_picture()), read_text(chosen));
    // The copy is the account's alone, whatever the learner's own file allowed.
    EXPECT_EQ(fs::status(saved_picture()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // The replaced copy is deleted, while the learner's own chosen file is left in place.
    EXPECT_FALSE(fs::exists(old_copy));
    EXPECT_TRUE(fs::exists(chosen));
    EXPECT_EQ(pictures().size(), 1u);
    // After saving, the draft points at the stored copy rather than at the chosen file, which is
    // why a second save copies nothing.
    EXPECT_EQ(app->profile_picture_draft, stored);
    EXPECT_EQ(preview_picture(), QSize(50, 40));

    // Saving again keeps the copy: nothing new is copied, nothing deleted.
    save();
    EXPECT_TRUE(desktop.boxes.empty());
    EXPECT_EQ(QString::fromStdString(saved_picture()), stored);
    EXPECT_EQ(pictures().size(), 1u);

    // Two copies of the same file get different names.
    choose(chosen);
    save();
    EXPECT_NE(QString::fromStdString(saved_picture()), stored);
    EXPECT_EQ(pictures().size(), 1u);
}

TEST_F(ProfilePage, InvalidDetailsKeepTheFormAndLeaveNoCopy) {
    const auto old_copy = write_png(pictures_folder() / "profile-00000000000000aa.png", 8, 8);
    open_with_picture(old_copy);
    const auto chosen = write_png(outside("new.png"), 30, 30);
    choose(chosen);
    line("full_name")->setText("Ada");
    line("email")->setText("ada at example");
    box("address")->setPlainText("1 Road\nTown");
    // Validation runs before any copying, so the bad email leaves the old copy as the only entry
    // and the saved record unchanged.
    save();
    ASSERT_EQ(box_count(), 1u);
    EXPECT_EQ(desktop.last_box().kind, "warning");
    EXPECT_EQ(desktop.last_box().title, "Check profile details");
    EXPECT_EQ(desktop.last_box().message, "Enter a valid email address or leave it blank.");
    EXPECT_EQ(pictures(), std::vector<fs::path>{old_copy});
    EXPECT_EQ(saved_picture(), old_copy.string());
    EXPECT_EQ(store->state().profile_full_name, "");
    // Still the same form, with what was typed and the chosen preview.
    EXPECT_EQ(line("full_name")->text(), "Ada");
    EXPECT_EQ(line("email")->text(), "ada at example");
    EXPECT_EQ(box("address")->toPlainText(), "1 Road\nTown");
    EXPECT_EQ(preview_picture(), QSize(30, 30));
    EXPECT_EQ(app->profile_picture_draft, QString::fromStdString(chosen.string()));

    // Corrected, the same form saves.
    line("email")->setText("ada@example.org");
    save();
    // Still one box, so the corrected save reported nothing new, and the old copy is replaced as
    // in an ordinary save.
    EXPECT_EQ(box_count(), 1u);
    EXPECT_EQ(store->state().profile_email, "ada@example.org");
    EXPECT_FALSE(fs::exists(old_copy));
    EXPECT_EQ(pictures().size(), 1u);
}

TEST_F(ProfilePage, FailedProgressSaveRemovesTheCopy) {
    open();
    // A non-empty folder at progress.tmp makes the store's save fail, and the error message names
    // that path.
    fs::create_directories(progress_path().parent_path() / "progress.tmp" / "blocker");
    choose(write_png(outside("new.png"), 30, 30));
    line("full_name")->setText("Ada");
    save();
    ASSERT_EQ(box_count(), 1u);
    EXPECT_EQ(desktop.last_box().kind, "error");
    EXPECT_EQ(desktop.last_box().title, "Could not save profile");
    EXPECT_TRUE(desktop.last_box().message.contains("progress.tmp"))
        << desktop.last_box().message.toStdString();
    // The copy made before the failed progress save is removed again, and the form and preview
    // keep what was entered.
    EXPECT_TRUE(pictures().empty());
    EXPECT_EQ(saved_picture(), "");
    EXPECT_EQ(store->state().profile_full_name, "");
    EXPECT_EQ(line("full_name")->text(), "Ada");
    EXPECT_EQ(preview_picture(), QSize(30, 30));
}

// The copy that a failed save leaves unused cannot be deleted either: both failures are told,
// the temporary picture's first.
TEST_F(ProfilePage, CopyThatCannotBeRemovedIsReportedBeforeTheSaveFailure) {
    open();
    fs::create_directories(pictures_folder());
    fs::create_directories(progress_path().parent_path() / "progress.tmp" / "blocker");
    choose(write_png(outside("new.png"), 30, 30));
    line("full_name")->setText("Ada");
    {
        // While the guard lives, the folder carries the Linux append-only attribute, under which
        // its entries cannot be deleted. The inner block ends the guard's life before the checks
        // run.
        const FolderFlag keep_entries(pictures_folder(), FS_APPEND_FL);
        if (!keep_entries.active()) {
            GTEST_SKIP() << "this file system cannot keep a folder's entries";
        }
        save();
    }
    // The removal warning comes first and names the copy left behind, followed by the save error.
    ASSERT_EQ(box_count(), 2u);
    EXPECT_EQ(desktop.boxes[0].kind, "warning");
    EXPECT_EQ(desktop.boxes[0].title, "Could not remove temporary picture");
    ASSERT_EQ(pictures().size(), 1u);
    EXPECT_TRUE(desktop.boxes[0].message.endsWith(QString::fromStdString(pictures().front().string())))
        << desktop.boxes[0].message.toStdString();
    EXPECT_EQ(desktop.boxes[1].kind, "error");
    EXPECT_EQ(desktop.boxes[1].title, "Could not save profile");
    EXPECT_EQ(saved_picture(), "");
    EXPECT_EQ(line("full_name")->text(), "Ada");
}

TEST_F(ProfilePage, CopyThatCannotBeWrittenLosesNothing) {
    const auto old_copy = write_png(outside("old.png"), 8, 8);
    open_with_picture(old_copy);
    // A plain file where the pictures folder must be, so creating the copy fails before anything
    // is saved.
    write_text(pictures_folder(), "a file where the folder must go");
    const auto chosen = write_png(outside("new.png"), 30, 30);
    choose(chosen);
    line("birthday")->setText("2000-01-01");
    save();
    ASSERT_EQ(box_count(), 1u);
    EXPECT_EQ(desktop.last_box().kind, "error");
    EXPECT_EQ(desktop.last_box().title, "Could not save profile picture");
    EXPECT_TRUE(desktop.last_box().message.contains("profile-pictures"))
        << desktop.last_box().message.toStdString();
    // The old picture is outside the pictures folder and stays both saved and on disk, while the
    // birthday is not stored.
    EXPECT_EQ(saved_picture(), old_copy.string());
    EXPECT_EQ(store->state().profile_birthday, "");
    EXPECT_TRUE(fs::exists(old_copy));
    EXPECT_EQ(line("birthday")->text(), "2000-01-01");
    EXPECT_EQ(preview_picture(), QSize(30, 30));

    // A chosen file that is gone by the time of saving gets the same box.
    fs::remove(pictures_folder());
    fs::remove(chosen);
    save();
    ASSERT_EQ(box_count(), 2u);
    EXPECT_EQ(desktop.last_box().title, "Could not save profile picture");
    EXPECT_TRUE(desktop.last_box().message.contains("new.png"));
    EXPECT_EQ(saved_picture(), old_copy.string());
    EXPECT_TRUE(pictures().empty());
}

TEST_F(ProfilePage, RemovePictureTakesEffectOnlyWhenSaved) {
    // Only the path and the extension in the name matter here; the preview still decodes the file
    // as the 8 × 8 picture.
    const auto old_copy = write_png(pictures_folder() / "profile-00000000000000aa.gif", 8, 8);
    open_with_picture(old_copy);
    button("Remove picture")->click();
    EXPECT_EQ(preview()->text(), "No picture selected");
    EXPECT_FALSE(app->profile_photo_image.has_value());
    // Removal only clears the draft and preview; the stored path and the file are untouched until
    // save.
    EXPECT_EQ(app->profile_picture_draft, "");

    // Leaving the page forgets the removal.
    button("Home")->click();
    button("Profile")->click();
    EXPECT_EQ(saved_picture(), old_copy.string());
    EXPECT_TRUE(fs::exists(old_copy));
    EXPECT_EQ(app->profile_picture_draft, QString::fromStdString(old_copy.string()));
    EXPECT_EQ(preview_picture(), QSize(8, 8));

    button("Remove picture")->click();
    save();
    EXPECT_TRUE(desktop.boxes.empty());
    EXPECT_EQ(saved_picture(), "");
    // On save the stored path is cleared and the copy inside the pictures folder is deleted.
    EXPECT_FALSE(fs::exists(old_copy));
    EXPECT_EQ(preview()->text(), "No picture selected");
}

TEST_F(ProfilePage, PicturesOutsideTheFolderAreNeverDeleted) {
    // A path that only spells its way through the folder, a plain outside file, and a link in the
    // folder that points outside (the link goes, its target stays).
    const auto plain = write_png(outside("plain.png"), 8, 8);
    // This folder name must match the parent of the progress file, so that
    // "profile-pictures/../elsewhere" lands in this sibling folder.
    const auto spelled = write_png(folder.path() / "Kelvara - Trelvan" / "elsewhere" / "spelled.png", 8, 8);
    const auto target = write_png(outside("target.png"), 8, 8);
    fs::create_directories(pictures_folder());
    fs::create_symlink(target, pictures_folder() / "profile-00000000000000bb.png");
    for (const fs::path& saved : {plain, pictures_folder() / ".." / "elsewhere" / "spelled.png",
                                  pictures_folder() / "profile-00000000000000bb.png"}) {
        SCOPED_TRACE(saved.string());
        // Each saved path gets a freshly built app started on its own progress JSON.
        app.reset();
        root.reset();
        open_with_picture(saved);
        EXPECT_EQ(preview_picture(), QSize(8, 8));
        button("Remove picture")->click();
        save();
        EXPECT_TRUE(desktop.boxes.empty());
        EXPECT_EQ(saved_picture(), "");
    }
    EXPECT_TRUE(fs::exists(plain));
    EXPECT_TRUE(fs::exists(spelled));
    EXPECT_TRUE(fs::exists(target));
    // The link itself is removed because it sits in the folder, but its target is not followed.
    EXPECT_FALSE(fs::is_symlink(pictures_folder() / "profile-00000000000000bb.png"));
}

TEST_F(ProfilePage, VanishedSavedPictureIsKeptAsItIs) {
    const auto gone = pictures_folder() / "profile-00000000000000cc.png";
    open_with_picture(gone);
    EXPECT_EQ(preview()->text(), "Saved picture unavailable");
    // The whole text fits inside the 18-character preview, wrapped.
    root->show();
    QApplication::processEvents();
    const QRect inside = preview()->contentsRect();
    const int flags = static_cast<int>(preview()->alignment()) | (preview()->wordWrap() ? Qt::TextWordWrap : 0);
    EXPECT_TRUE(inside.contains(preview()->fontMetrics().boundingRect(inside, flags, preview()->text())))
        << "needs " << preview()->fontMetrics().boundingRect(inside, flags, preview()->text()).width() << " of "
        << inside.width() << " pixels";
    EXPECT_TRUE(preview()->pixmap().isNull());
    EXPECT_FALSE(app->profile_photo_image.has_value());
    EXPECT_TRUE(desktop.boxes.empty());
    line("full_name")->setText("Ada");
    save();
    EXPECT_TRUE(desktop.boxes.empty());
    // Saving the details keeps the missing path as it is and creates no folder for it.
    EXPECT_EQ(saved_picture(), gone.string());
    EXPECT_EQ(store->state().profile_full_name, "Ada");
    EXPECT_FALSE(fs::exists(pictures_folder()));
    EXPECT_EQ(preview()->text(), "Saved picture unavailable");

    // Replacing it: the missing old copy is no failure.
    choose(write_png(outside("new.png"), 8, 8));
    save();
    EXPECT_TRUE(desktop.boxes.empty());
    EXPECT_EQ(pictures().size(), 1u);
}

TEST_F(ProfilePage, OldCopyThatCannotBeDeletedIsReportedAfterSaving) {
    const auto stuck = pictures_folder() / "profile-00000000000000dd.png";
    // A non-empty folder at the old copy's path, which cannot be decoded as a picture or removed
    // as a file.
    fs::create_directories(stuck / "inside");
    open_with_picture(stuck);
    EXPECT_EQ(preview()->text(), "Saved picture unavailable");
    choose(write_png(outside("new.png"), 8, 8));
    save();
    ASSERT_EQ(box_count(), 1u);
    EXPECT_EQ(desktop.last_box().kind, "warning");
    EXPECT_EQ(desktop.last_box().title, "Profile saved");
    // The new copy and the details are saved anyway, and a single warning names the path that
    // could not be removed.
    EXPECT_TRUE(desktop.last_box().message.startsWith(
        "Your details were saved, but the old picture could not be removed: "));
    EXPECT_TRUE(desktop.last_box().message.endsWith(QString::fromStdString(stuck.string())));
    EXPECT_NE(saved_picture(), stuck.string());
    EXPECT_TRUE(fs::exists(saved_picture()));
    EXPECT_EQ(preview_picture(), QSize(8, 8));
}

}  // namespace
}  // namespace kelvara::testing
