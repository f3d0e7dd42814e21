// One running copy per data folder: a second start brings the first forward and ends, a lock left
// by a copy that crashed never blocks a start. Checked with the real program in real processes.

#include "app/single_instance.hpp"

#include <signal.h>

#include <QProcess>
#include <QTest>
#include <thread>

#include "app_fixture.hpp"

namespace kelvara::testing {
namespace {

namespace fs = std::filesystem;

class SingleCopy : public ::testing::Test {
protected:
    ~SingleCopy() override {
        for (QProcess* process : processes_) {
            process->kill();
            process->waitForFinished(5000);
            delete process;
        }
    }

    fs::path data_folder() const { return folder.path() / "Kelvara - Trelvan"; }
    fs::path lock_file() const { return data_folder() / SingleInstance::LOCK_FILE_NAME; }

    // The real program on this test's data folder.
    QProcess* start_copy() {
        auto* process = new QProcess;
        processes_.push_back(process);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("APPDATA", QString::fromStdString(folder.path().string()));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(KELVARA_EXECUTABLE, {});
        EXPECT_TRUE(process->waitForStarted(10000));
        return process;
    }
    // Running, and holding the data folder (its lock file names its process).
    bool holds_the_folder(QProcess* process) const {
        return QTest::qWaitFor(
            [&] {
                return process->state() == QProcess::Running &&
                       read_text(lock_file()).starts_with(std::to_string(process->processId()) + "\n");
            },
            10000);
    }
    static bool ends_with_status_0(QProcess* process) {
        return process->waitForFinished(15000) && process->exitStatus() == QProcess::NormalExit &&
               process->exitCode() == 0;
    }

    TempFolder folder;

private:
    std::vector<QProcess*> processes_;
};

TEST_F(SingleCopy, ASecondStartOnTheSameFolderEndsAndTheFirstRunsOn) {
    QProcess* first = start_copy();
    ASSERT_TRUE(holds_the_folder(first));
    // Let the first copy finish starting before it is asked to come forward.
    QTest::qWait(300);

    QProcess* second = start_copy();
    EXPECT_TRUE(ends_with_status_0(second));
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_TRUE(holds_the_folder(first));

    // A copy on another data folder is not affected.
    TempFolder other;
    auto* elsewhere = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("APPDATA", QString::fromStdString(other.path().string()));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    elsewhere->setProcessEnvironment(environment);
    elsewhere->start(KELVARA_EXECUTABLE, {});
    ASSERT_TRUE(elsewhere->waitForStarted(10000));
    EXPECT_FALSE(elsewhere->waitForFinished(1500)) << "a copy on its own folder ended";
    elsewhere->kill();
    elsewhere->waitForFinished(5000);
    delete elsewhere;
}

TEST_F(SingleCopy, ALockLeftByACrashedCopyNeverBlocksAStart) {
    QProcess* crashed = start_copy();
    ASSERT_TRUE(holds_the_folder(crashed));
    ::kill(static_cast<pid_t>(crashed->processId()), SIGKILL);
    crashed->waitForFinished(5000);
    ASSERT_TRUE(fs::exists(lock_file())) << "the crash should leave its lock behind";

    QProcess* next = start_copy();
    EXPECT_TRUE(holds_the_folder(next));
    EXPECT_FALSE(next->waitForFinished(1000)) << "the start after a crash ended";
    // And it is now the copy that the following start defers to.
    EXPECT_TRUE(ends_with_status_0(start_copy()));
    EXPECT_EQ(next->state(), QProcess::Running);
}

TEST_F(SingleCopy, TheFirstCopyIsAskedToComeForward) {
    SingleInstance first(data_folder());
    ASSERT_TRUE(first.is_first());
    int requests = 0;
    first.on_show_requested = [&] { ++requests; };

    SingleInstance second(data_folder());
    EXPECT_FALSE(second.is_first());
    bool delivered = false;
    // The second copy waits for the first's answer; the first answers from its event loop.
    std::thread asking([&] { delivered = second.ask_first_copy_to_show(); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return requests == 1; }, 5000));
    asking.join();
    EXPECT_TRUE(delivered);
}

}  // namespace
}  // namespace kelvara::testing
