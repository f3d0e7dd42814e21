#pragma once

// A desktop for benchmarks: pages are only built and shown, so nothing is ever asked or opened, and
// nothing is recorded either (a recording would grow with every run).

#include "app/desktop.hpp"

namespace kelvara::bench {

class SilentDesktop : public Desktop {
public:
    void show_error(QWidget*, const QString&, const QString&) override {}
    void show_warning(QWidget*, const QString&, const QString&) override {}
    void show_information(QWidget*, const QString&, const QString&) override {}
    bool ask_yes_no(QWidget*, const QString&, const QString&, Answer) override { return false; }
    std::optional<QString> choose_file(QWidget*, const QString&, const QString&,
                                       const QStringList&) override {
        return std::nullopt;
    }
    void copy_to_clipboard(const QString&) override {}
    bool open_in_browser(const QString&, bool) override { return true; }
    bool open_folder(const QString&) override { return true; }
};

}  // namespace kelvara::bench
