// Pages whose content has not been built yet render an empty page body. Each renderer moves to its
// page's own source file when the page is built.

#include "app/kelvara_app.hpp"

namespace kelvara {

void KelvaraApp::_show_lessons() {}
void KelvaraApp::_show_challenges() {}
void KelvaraApp::_show_games() {}
void KelvaraApp::_show_projects() {}
void KelvaraApp::_show_my_packs() {}
void KelvaraApp::_show_shop() {}
void KelvaraApp::_show_profile() {}

}  // namespace kelvara
