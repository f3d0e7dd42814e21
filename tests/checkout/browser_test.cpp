// The checkout page in a real browser: headless Chromium renders it, and a mouse click on its link
// completes the checkout.

#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "checkout/mock_checkout.hpp"

namespace {

// Runs a shell command and gathers all it writes to standard output until it closes; if popen
// fails the result is empty, which then fails the JSON parse below.
std::string run(const std::string& command) {
    std::string output;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return output;
    }
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        output.append(buffer, got);
    }
    ::pclose(pipe);
    return output;
}

TEST(CheckoutInBrowser, RendersThePageAndCompletesOnAClick) {
    kelvara::MockCheckoutSession session("Files & Folders Pack", "$10.00");
    const std::string url = session.start();
    // The script path and the URL are single-quoted for the shell; 2>&1 puts the script's errors
    // into the output shown when parsing fails.
    const std::string output =
        run("python3 '" KELVARA_SOURCE_DIR "/tests/browser/checkout_in_browser.py' '" + url + "' 2>&1");
    // Parsing without exceptions marks bad output as discarded instead of throwing.
    const auto seen = nlohmann::json::parse(output, nullptr, false);
    ASSERT_FALSE(seen.is_discarded()) << output;

    EXPECT_EQ(seen["title"], "Kelvara \u00b7 Demo Checkout");
    EXPECT_EQ(seen["heading"], "PayPal checkout \u00b7 DEMO");
    EXPECT_EQ(seen["product"], "Files & Folders Pack");
    EXPECT_NE(seen["text"].get<std::string>().find("Test amount: $10.00 USD"), std::string::npos)
        << seen["text"];
    EXPECT_EQ(seen["link"], "Simulate successful payment");
    // The click must lead to this session's own completion path.
    EXPECT_EQ(seen["after_click"]["path"], "/" + session.token() + "/complete");
    EXPECT_EQ(seen["after_click"]["heading"], "Demo checkout complete");
    // The session itself records the completion.
    EXPECT_TRUE(session.completed());
    session.close();
}

}  // namespace
