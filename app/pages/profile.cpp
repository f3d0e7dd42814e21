// The Profile page: optional learner details, the profile picture and the demo purchase records.
//
// A chosen picture is only previewed until the details are saved. Saving copies it into the
// "profile-pictures" folder beside the progress file under a random name, so the stored path never
// points at the learner's own file, and then removes the copy it replaces.

#include <sodium.h>
#include <unistd.h>

#include <QApplication>
#include <QBoxLayout>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QPixmap>
#include <QTextEdit>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "app/kelvara_app.hpp"
#include "app/style/fonts.hpp"
#include "app/style/palette.hpp"
#include "app/widgets/card.hpp"
#include "app/widgets/default_button.hpp"
#include "app/widgets/flat_button.hpp"
#include "app/widgets/focus_place.hpp"
#include "app/widgets/layout.hpp"
#include "app/widgets/text_box.hpp"
#include "app/widgets/text_label.hpp"
#include "app/widgets/texts.hpp"
#include "content/shop.hpp"
#include "progress/errors.hpp"
#include "progress/files.hpp"
#include "progress/text.hpp"

namespace kelvara {

using namespace ui;
namespace fs = std::filesystem;

namespace {

// 5 MB; a picture of exactly this size is accepted.
constexpr std::uintmax_t PICTURE_SIZE_LIMIT = 5ull * 1024 * 1024;
// The longest side, in pixels, that preview_of lets a preview keep; show_preview_image then sizes
// the label to the result.
constexpr int PREVIEW_SIDE = 128;
// The largest picture, in pixels a side, that is decoded for the preview. A small file can hold a
// huge picture; decoded, 8192 × 8192 pixels take up to 512 MB at 16 bits a channel.
constexpr int PICTURE_SIDE_LIMIT = 8192;
// QImageReader's allocation limit counts megabytes, so this value matches the 512 MB named above.
constexpr int PICTURE_DECODE_LIMIT_MB = 512;

// Shown in the preview whenever the draft path is empty.
const QString NO_PICTURE = QStringLiteral("No picture selected");
// Shown when a draft path is set but decode_picture returns a null image; the decoder's own error
// text is not shown to the learner.
const QString PICTURE_UNAVAILABLE = QStringLiteral("Saved picture unavailable");
const QString TOO_LARGE_TITLE = QStringLiteral("Picture is too large");
// Its wording matches PICTURE_SIZE_LIMIT; change both together.
const QString TOO_LARGE_MESSAGE = QStringLiteral("Choose a picture smaller than 5 MB.");

// Converts through QString::toStdString, which gives UTF-8 bytes.
fs::path to_path(const QString& text) {
    return fs::path(text.toStdString());
}
// Turns an exception's what() text, read as UTF-8, into the text of a warning or error box.
QString message_of(const std::exception& failure) {
    return QString::fromUtf8(failure.what());
}

// "{system message}: {path}", the form of every file failure the learner sees.
std::string system_message(int error_number, const fs::path& path) {
    // strerror must see the errno set by the failing call, so callers pass errno straight after
    // that call.
    return std::string(std::strerror(error_number)) + ": " + path.string();
}

// The path is made absolute first, so a relative progress file such as "data/progress.json" gives
// "<current directory>/data/profile-pictures".
fs::path picture_folder(const ProgressStore& store) {
    return fs::absolute(store.path()).parent_path() / "profile-pictures";
}

// "profile-" followed by 16 lower-case hexadecimal digits from 8 strong random bytes.
std::string random_picture_stem() {
    // sodium_init returns 0 the first time and 1 when already initialised, so calling it on every
    // save is fine; only a negative result is failure.
    if (sodium_init() < 0) {
        throw IoError("The system's random source is not available");
    }
    unsigned char bytes[8];
    randombytes_buf(bytes, sizeof bytes);
    // 8 bytes give 16 digits, and sodium_bin2hex needs one more byte for the terminating zero,
    // hence 17.
    char hex[sizeof bytes * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    return std::string("profile-") + hex;
}

// Takes whatever path_extension returns and lower-cases it byte by byte; the unsigned char
// parameter keeps tolower defined for bytes above 127.
std::string lower_extension(const fs::path& path) {
    std::string extension = path_extension(path.string());
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

// The size of the file at `path`. Throws IoError when it cannot be read.
std::uintmax_t picture_size(const fs::path& path) {
    // The error_code overload does not throw, so the failure is turned into an IoError that
    // callers already catch.
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) {
        throw IoError(error.message() + ": " + path.string());
    }
    return size;
}

// The picture at `path` decoded by the PNG or GIF decoder; a null image with `error` set when the
// file cannot be read, is no PNG or GIF image, or is larger than PICTURE_SIDE_LIMIT a side (then
// `too_large` is set too).
QImage decode_picture(const QString& path, QString& error, bool* too_large = nullptr) {
    // A device or pipe would never end or would block the page; only regular files are pictures.
    std::error_code status_error;
    // fs::status follows links, so a link to a regular file passes and a link to a device does
    // not.
    const fs::file_status status = fs::status(to_path(path), status_error);
    if (status_error) {
        error = QString::fromStdString(status_error.message()) + QStringLiteral(": ") + path;
        return {};
    }
    if (!fs::is_regular_file(status)) {
        error = QStringLiteral("Not a regular file: ") + path;
        return {};
    }
    QImageReader reader(path);
    // The format comes from the file's bytes, not its suffix, so a JPEG renamed to ".png" fails
    // the next check.
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format != "png" && format != "gif") {
        error = QStringLiteral("Not a PNG or GIF image: ") + path;
        return {};
    }
    // The size is read from the header before any pixels are decoded, so an oversized picture is
    // refused without allocating it.
    const QSize size = reader.size();
    if (size.width() > PICTURE_SIDE_LIMIT || size.height() > PICTURE_SIDE_LIMIT) {
        error = QStringLiteral(
                    "Choose a picture of at most %1 \u00D7 %1 pixels. This one is %2 \u00D7 %3 pixels.")
                    .arg(PICTURE_SIDE_LIMIT)
                    .arg(size.width())
                    .arg(size.height());
        if (too_large != nullptr) {
            *too_large = true;
        }
        return {};
    }
    // Any picture within the side limit decodes, whatever its depth.
    if (QImageReader::allocationLimit() < PICTURE_DECODE_LIMIT_MB) {
        QImageReader::setAllocationLimit(PICTURE_DECODE_LIMIT_MB);
    }
    // On failure the reader's error string is joined with the path; the image is returned either
    // way.
    QImage image = reader.read();
    if (image.isNull()) {
        error = reader.errorString() + QStringLiteral(": ") + path;
    }
    return image;
}

// Rounds up for a non-negative value and a positive divisor: ceil_div(300, 128) is 3.
int ceil_div(int value, int divisor) {
    return (value + divisor - 1) / divisor;
}

// Keeps every f-th pixel in both directions, f being the smallest whole factor that brings both
// sides to at most 128 pixels.
QImage preview_of(const QImage& image) {
    // For a 1000 × 300 image: ceil_div(1000, 128) is 8 and ceil_div(300, 128) is 3, so factor is
    // 8. The result is 125 × 38, taking every 8th pixel with no averaging.
    const int factor =
        std::max({1, ceil_div(image.width(), PREVIEW_SIDE), ceil_div(image.height(), PREVIEW_SIDE)});
    // A picture already within 128 × 128 is returned untouched, in its own format.
    if (factor == 1) {
        return image;
    }
    // ARGB32 makes every scanline an array of 32-bit QRgb values, which the reinterpret_casts
    // below rely on.
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QImage result(ceil_div(source.width(), factor), ceil_div(source.height(), factor), QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        // Rounding up keeps (result side − 1) × factor below the source side: 37 × 8 = 296 < 300,
        // so rows and columns read stay inside the source.
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y * factor));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            out[x] = in[x * factor];
        }
    }
    return result;
}

// The pixmap is cleared first so the text shows. The box is 18 digit-widths by 7 lines whatever
// the message, so the row does not jump between messages.
void show_preview_text(QLabel* preview, const QString& text) {
    preview->setPixmap(QPixmap());
    preview->setText(text);
    const QFontMetrics metrics(preview->font());
    preview->setFixedSize(metrics.horizontalAdvance(QLatin1Char('0')) * 18, metrics.lineSpacing() * 7);
    preview->setAccessibleDescription(text);
}

// The label takes the preview's own size, at most 128 × 128 after preview_of.
void show_preview_image(QLabel* preview, const QImage& image) {
    preview->setText(QString());
    preview->setPixmap(QPixmap::fromImage(image));
    preview->setFixedSize(image.size());
    preview->setAccessibleDescription(QStringLiteral("Picture shown"));
}

// Deletes the old copy `old` when it lies directly in `folder`, comparing the real folders, so a
// path that only spells its way into the folder, or a link out of it, never costs the learner a
// file. A file that is already gone is no failure. Returns the failure's message, else "".
std::string delete_old_picture(const fs::path& old, const fs::path& folder) {
    // A path ending in a separator has an empty filename; "." or ".." would name a folder, not a
    // copy.
    const fs::path name = old.filename();
    if (name.empty() || name == "." || name == "..") {
        return {};
    }
    std::error_code error;
    // canonical fails when the folder does not exist, and it resolves links, so the comparison
    // below is between real locations.
    const fs::path real_folder = fs::canonical(folder, error);
    if (error) {
        return {};  // no picture folder: nothing of ours to delete
    }
    // A path with no folder part is taken relative to the current directory.
    const fs::path real_parent =
        fs::canonical(old.has_parent_path() ? old.parent_path() : fs::path("."), error);
    // A picture outside the folder is left in place, and no failure is reported.
    if (error || real_parent != real_folder) {
        return {};
    }
    // unlink removes a link itself, never the file it points to.
    if (::unlink((real_parent / name).c_str()) != 0 && errno != ENOENT) {
        // The message names the path as stored, not the resolved one.
        return system_message(errno, old);
    }
    return {};
}

// Reads a field by key. A QLineEdit gives its text; any other widget is read as a QTextEdit's
// plain text.
QString field_text(const KelvaraApp::ProfileFields& fields, const std::string& key) {
    QWidget* widget = fields.at(key);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        return line->text();
    }
    return qobject_cast<QTextEdit*>(widget)->toPlainText();
}

// Widgets of any other type are left unchanged.
void set_field_text(QWidget* widget, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        line->setText(text);
    } else if (auto* box = qobject_cast<QTextEdit*>(widget)) {
        box->setPlainText(text);
    }
}

// These keys are also the widgets' object names, which is how _show_profile_keeping_form finds the
// fields again after the page is rebuilt.
constexpr const char* PROFILE_FIELD_KEYS[] = {"full_name", "email", "birthday", "address", "billing_address"};

// Adds a caption label with the spacing shared by single-line and multi-line fields.
QLabel* field_caption(QWidget* parent, const QString& text) {
    QLabel* caption = text_label(parent, text, INK, font(Face::Semibold, 9));
    place(parent, caption, 8, 3, Anchor::Left);
    return caption;
}

}  // namespace

// Rebuilds the page from the stored state, so an unsaved picture choice is dropped here;
// _show_profile_keeping_form puts it back afterwards.
void KelvaraApp::_show_profile() {
    const ProgressState& state = progress.state();
    profile_picture_draft = qs(state.profile_picture);
    profile_photo_image.reset();

    // Greets by full name when one is stored, otherwise by the plain profile name.
    const std::string& name = state.profile_full_name.empty() ? state.profile_name : state.profile_full_name;
    _heading(QStringLiteral("Local learner profile"), QStringLiteral("Welcome, %1.").arg(qs(name)),
             QStringLiteral("Optional profile details for this local app demo. Nothing is uploaded."));

    QFrame* privacy = _card(body, 14);
    place(body, privacy, 0, 14, Anchor::Fill);
    card_caption(privacy, QStringLiteral("PRIVACY NOTE"), true);
    place(privacy,
          text_label(privacy,
                     QStringLiteral(
                         "These details and the selected picture are stored unencrypted on this Windows "
                         "device in the app's local data folder. They are not sent to a server or PayPal. "
                         "Only enter details you are comfortable storing here."),
                     INK, font(Face::Body, 9), 900),
          5, 0, Anchor::Fill);

    QFrame* profile = _card(body, 16);
    place(body, profile, 0, 14, Anchor::Fill);
    card_caption(profile, QStringLiteral("PROFILE PICTURE"));
    QWidget* picture_row = row(profile, SURFACE);
    place(profile, picture_row, 7, 12, Anchor::Fill);
    // The same label shows either a message or the picture; show_preview_text and
    // show_preview_image switch between them.
    QLabel* preview = text_label(picture_row, NO_PICTURE, MUTED, QApplication::font());
    preview->setAutoFillBackground(true);
    QPalette palette = preview->palette();
    palette.setColor(QPalette::Window, LIGHT_FIELD);
    preview->setPalette(palette);
    preview->setAlignment(Qt::AlignCenter);
    preview->setWordWrap(true);  // "Saved picture unavailable" is longer than the preview is wide
    preview->setAccessibleName(QStringLiteral("Profile picture preview"));
    // Sets a fixed size before the first refresh, so the label never shows at its natural text
    // size.
    show_preview_text(preview, NO_PICTURE);
    place(picture_row, preview, 0, 0, Anchor::Left);
    QWidget* actions = frame(picture_row, SURFACE);
    place(actions,
          default_button(actions, QStringLiteral("Choose PNG or GIF"), [this] { _choose_profile_picture(); }),
          0, 0, Anchor::Left);
    QPushButton* remove =
        default_button(actions, QStringLiteral("Remove picture"), [this] { _remove_profile_picture(); });
    keep_focus_off(remove);
    place(actions, remove, 6, 0, Anchor::Left);
    place(picture_row, actions, 12, 0, Anchor::Left);
    // Assumes row() gives a QBoxLayout. The stretch holds the preview and the buttons against the
    // left edge.
    static_cast<QBoxLayout*>(picture_row->layout())->addStretch(1);
    // Must be set before the refresh, which does nothing while the pointer is null.
    profile_picture_preview = preview;
    _refresh_profile_picture_preview();

    // The save lambda copies this map of widget pointers, so it holds the fields of this build of
    // the page.
    ProfileFields fields;
    _add_profile_entry(profile, fields, QStringLiteral("Full name"), "full_name",
                       qs(state.profile_full_name));
    _add_profile_entry(profile, fields, QStringLiteral("Email address"), "email", qs(state.profile_email));
    _add_profile_entry(profile, fields, QStringLiteral("Birthday (YYYY-MM-DD)"), "birthday",
                       qs(state.profile_birthday));
    _add_profile_text(profile, fields, QStringLiteral("Home / contact address"), "address",
                      qs(state.profile_address));
    _add_profile_text(profile, fields, QStringLiteral("Billing address"), "billing_address",
                      qs(state.profile_billing_address));
    place(profile,
          primary_button(profile, QStringLiteral("Save profile details"),
                         [this, fields] { _save_profile_details(fields); }),
          10, 0, Anchor::Left);

    QFrame* billing = _card(body, 16);
    place(body, billing, 0, 14, Anchor::Fill);
    card_caption(billing, QStringLiteral("BILLING & DEMO PURCHASES"));
    muted_note(
        billing,
        QStringLiteral("No real billing account or PayPal transaction is connected. These local demo records "
                       "are not proof of purchase."),
        900, 5, 9);
    // Shown only when no ids are stored; ids with no catalogue product are skipped below without a
    // line.
    if (state.demo_purchases.empty()) {
        place(billing,
              text_label(billing, QStringLiteral("No demo purchases recorded."), INK, font(Face::Body, 9)), 0,
              0, Anchor::Left);
    }
    // Lists purchases in stored order, one line each.
    for (const std::string& id : state.demo_purchases) {
        const DemoProduct* product = find_demo_product(id);
        if (product == nullptr) {
            continue;  // the store only records catalogue products
        }
        const QString line =
            QStringLiteral("Demo owned · %1 · %2 USD").arg(qs(product->name), qs(product->price));
        place(billing, text_label(billing, line, INK, font(Face::Body, 9), 900), 2, 2, Anchor::Fill);
    }

    place(body,
          primary_button(body, QStringLiteral("Browse demo shop"),
                         [this] { show_page(QStringLiteral("Shop")); }),
          0, 0, Anchor::Left);
}

// The object name set to key lets findChild locate the field by its key later.
void KelvaraApp::_add_profile_entry(QWidget* parent, ProfileFields& fields, const QString& label_text,
                                    const std::string& key, const QString& value) {
    field_caption(parent, label_text);
    QLineEdit* line = entry(parent, value);
    line->setObjectName(QString::fromStdString(key));
    line->setAccessibleName(label_text);
    place(parent, line, 0, 0, Anchor::Fill);
    fields[key] = line;
}

// Same as _add_profile_entry, but with a multi-line box for addresses.
void KelvaraApp::_add_profile_text(QWidget* parent, ProfileFields& fields, const QString& label_text,
                                   const std::string& key, const QString& value) {
    field_caption(parent, label_text);
    QTextEdit* box = text_box(parent, value, 3, font(Face::Body, 9), QMargins(8, 6, 8, 6));
    box->setObjectName(QString::fromStdString(key));
    box->setAccessibleName(label_text);
    place(parent, box, 0, 0, Anchor::Fill);
    fields[key] = box;
}

// Clears the cached image first, so every early return leaves no stale picture behind.
void KelvaraApp::_refresh_profile_picture_preview() {
    profile_photo_image.reset();
    if (!profile_picture_preview) {
        return;
    }
    if (profile_picture_draft.isEmpty()) {
        show_preview_text(profile_picture_preview, NO_PICTURE);
        return;
    }
    QString error;
    // The error text is not used; any failure shows PICTURE_UNAVAILABLE.
    const QImage picture = decode_picture(profile_picture_draft, error);
    if (picture.isNull()) {
        show_preview_text(profile_picture_preview, PICTURE_UNAVAILABLE);
        return;
    }
    profile_photo_image = preview_of(picture);
    show_preview_image(profile_picture_preview, *profile_photo_image);
}

// Checks run cheapest first: extension, then byte size, then content format and dimensions.
// Nothing is copied until the details are saved.
void KelvaraApp::_choose_profile_picture() {
    const std::optional<QString> chosen = desktop.choose_file(
        root, QStringLiteral("Choose a profile picture"), QStringLiteral("PNG and GIF images"),
        {QStringLiteral("*.png"), QStringLiteral("*.gif")});
    if (!chosen || chosen->isEmpty()) {
        return;
    }
    // An absolute path, so the draft does not depend on the current directory when it is saved.
    const QString path = QFileInfo(*chosen).absoluteFilePath();
    if (!has_picture_extension(path.toStdString())) {
        desktop.show_warning(root, QStringLiteral("Unsupported picture"),
                             QStringLiteral("Choose a PNG or GIF image."));
        return;
    }
    const QString open_failed = QStringLiteral("Could not open picture");
    try {
        // The byte size is checked before decoding, so a file over 5 MB is never read.
        if (picture_size(to_path(path)) > PICTURE_SIZE_LIMIT) {
            desktop.show_warning(root, TOO_LARGE_TITLE, TOO_LARGE_MESSAGE);
            return;
        }
    } catch (const IoError& failure) {
        desktop.show_error(root, open_failed, message_of(failure));
        return;
    }
    QString error;
    bool too_large = false;
    const QImage picture = decode_picture(path, error, &too_large);
    // Tested before isNull, because a picture too large on a side also comes back as a null image.
    if (too_large) {
        // A small file of huge dimensions: refused by the size rule, with its real reason.
        desktop.show_warning(root, TOO_LARGE_TITLE, error);
        return;
    }
    if (picture.isNull()) {
        desktop.show_error(root, open_failed, error);
        return;
    }
    // The draft and the cached preview are set together, only after every check has passed.
    profile_picture_draft = path;
    profile_photo_image = preview_of(picture);
    if (profile_picture_preview) {
        show_preview_image(profile_picture_preview, *profile_photo_image);
    }
}

// Only the draft changes. The stored copy is deleted when the details are next saved with no
// picture.
void KelvaraApp::_remove_profile_picture() {
    profile_picture_draft.clear();
    _refresh_profile_picture_preview();
}

void KelvaraApp::_save_profile_details(const ProfileFields& fields) {
    // Copied by value, because update_profile_details changes the state this refers to.
    const std::string old = progress.state().profile_picture;
    std::string picture = profile_picture_draft.toStdString();
    std::optional<fs::path> copy;

    // Copies only a new choice. An unchanged draft keeps the stored path, and an empty draft
    // stores "".
    if (!picture.empty() && picture != old) {
        const fs::path source = to_path(profile_picture_draft);
        const fs::path folder = picture_folder(progress);
        try {
            // Checked again, since the file may have changed since it was chosen.
            if (picture_size(source) > PICTURE_SIZE_LIMIT) {
                desktop.show_warning(root, TOO_LARGE_TITLE, TOO_LARGE_MESSAGE);
                return;
            }
            // The bytes are read once and written from memory, so the copy is exactly what was
            // checked.
            const std::string bytes = read_file(source);
            if (bytes.size() > PICTURE_SIZE_LIMIT) {  // it grew after its size was read
                desktop.show_warning(root, TOO_LARGE_TITLE, TOO_LARGE_MESSAGE);
                return;
            }
            create_private_folders(folder);
            // The copy's name is a random stem plus the source's lower-cased extension. If
            // random_picture_stem throws, copy stays empty and nothing needs discarding.
            copy = folder / (random_picture_stem() + lower_extension(source));
            write_whole_file(*copy, bytes);
        } catch (const IoError& failure) {
            // copy is set before the write, so a partly written file is removed too.
            if (copy) {
                _discard_profile_picture(*copy);
            }
            desktop.show_error(root, QStringLiteral("Could not save profile picture"), message_of(failure));
            return;
        }
        // From here the path to store is the copy, never the learner's own file.
        picture = copy->string();
    }

    try {
        // picture is "" for a removal, the old path when unchanged, or the new copy.
        progress.update_profile_details(
            field_text(fields, "full_name").toStdString(), field_text(fields, "email").toStdString(),
            field_text(fields, "birthday").toStdString(), field_text(fields, "address").toStdString(),
            field_text(fields, "billing_address").toStdString(), picture);
    } catch (const ValidationError& failure) {
        // The page stays as it is, so the learner can correct what was typed.
        if (copy) {
            // The new copy would otherwise be left unreferenced in the picture folder.
            _discard_profile_picture(*copy);
        }
        desktop.show_warning(root, QStringLiteral("Check profile details"), message_of(failure));
        return;
    } catch (const IoError& failure) {
        if (copy) {
            _discard_profile_picture(*copy);
        }
        desktop.show_error(root, QStringLiteral("Could not save profile"), message_of(failure));
        return;
    }
    // The draft now equals the stored path, so saving again without changes copies nothing.
    profile_picture_draft = qs(picture);

    // Read after the update, so this is what was actually stored.
    const std::string& saved = progress.state().profile_picture;
    // The old copy is deleted only after the new state is saved. For example, after a removal, old
    // is the previous copy and saved is "", so the copy is deleted.
    if (!old.empty() && old != saved) {
        const std::string failure = delete_old_picture(fs::path(old), picture_folder(progress));
        if (!failure.empty()) {
            desktop.show_warning(
                root, QStringLiteral("Profile saved"),
                QStringLiteral("Your details were saved, but the old picture could not be removed: %1")
                    .arg(qs(failure)));
        }
    }
    // Rebuilds the page from the new state, which also resets the form fields.
    show_page(QStringLiteral("Profile"));
}

// Rebuilds the page and then restores the typed text and the chosen picture.
void KelvaraApp::_show_profile_keeping_form() {
    std::map<std::string, QString> typed;
    for (const char* key : PROFILE_FIELD_KEYS) {
        // Fields that cannot be found are skipped.
        if (QWidget* widget = body->findChild<QWidget*>(QLatin1String(key))) {
            // A one-entry map lets field_text read a single widget.
            typed[key] = field_text({{key, widget}}, key);
        }
    }
    // Kept before show_page, because _show_profile resets the draft to the stored path.
    const QString chosen_picture = profile_picture_draft;
    show_page(QStringLiteral("Profile"));
    for (const auto& [key, text] : typed) {
        if (QWidget* widget = body->findChild<QWidget*>(QString::fromStdString(key))) {
            set_field_text(widget, text);
        }
    }
    // The rebuilt page already shows the stored picture, so the preview is refreshed only when the
    // choice differs.
    if (chosen_picture != profile_picture_draft) {
        profile_picture_draft = chosen_picture;
        _refresh_profile_picture_preview();
    }
}

// A file that is already gone is no failure; any other failure warns, and the caller's own message
// still follows.
void KelvaraApp::_discard_profile_picture(const fs::path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        desktop.show_warning(root, QStringLiteral("Could not remove temporary picture"),
                             QString::fromStdString(system_message(errno, path)));
    }
}

}  // namespace kelvara
