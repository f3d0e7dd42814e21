// Pages whose content has not been built yet render an empty page body. Each renderer moves to its
// page's own source file when the page is built.

#include "app/kelvara_app.hpp"

namespace kelvara {

void KelvaraApp::_show_onboarding() {}
void KelvaraApp::_show_home() {}

}  // namespace kelvara
