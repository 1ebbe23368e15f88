#include <csignal>
#include <iostream>

#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "framework/load_framework.h"
#include "platform/device/files.h"
#include "stress/tools/chance.h"
#include "stress/tools/health.h"

namespace tessavo::stress {
namespace {

namespace fs = std::filesystem;

// No file can grow beyond `bytes` while this exists. A write that tries fails, as it does on a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &formerLimit_);
        const rlimit limit{bytes, formerLimit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &formerLimit_);
        std::signal(SIGXFSZ, formerHandler_);
    }

private:
    rlimit formerLimit_{};
    sighandler_t formerHandler_ = std::signal(SIGXFSZ, SIG_IGN);
};

// A copy of the process saves, and is killed at a chosen step. It runs traced, so the step does not depend on timing.
class KilledSave : public testing::Test {
protected:
    // Saves in a child, which dies at its `stop`th entry to or return from a system call, or else when it has written
    // `bytes` to a file. Tells whether it was killed before it had finished.
    static bool saveUntil(int stop, rlim_t bytes = RLIM_INFINITY) {
        const pid_t child = fork();
        if (child == 0) {
            const rlimit limit{bytes, bytes};
            if (bytes != RLIM_INFINITY) setrlimit(RLIMIT_FSIZE, &limit);
            if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(1);
            raise(SIGSTOP);
            QVG.save.saveGame(QVG.saveFile);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        for (; stop > 0 && WIFSTOPPED(status) && WSTOPSIG(status) != SIGXFSZ; --stop) {
            ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
            waitpid(child, &status, 0);
        }
        if (!WIFSTOPPED(status)) {
            EXPECT_EQ(status, 0) << "The child has failed, or cannot be traced.";
            return false;
        }
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return true;
    }

    // What a start would find.
    static std::string load() {
        SaveRecord record;
        QV_SaveGame("save_state.json").loadGame(record);
        return record.view().dump();
    }

    // A kill just before the renaming leaves the new file under a random name. Every copy of this process would draw
    // the same names, which real starts do not.
    [[nodiscard]] int removeStrays() const {
        int removed = 0;
        for (const fs::path& file : fs::directory_iterator(phone.folder().path())) {
            if (file.stem() == "save_state.json") removed += fs::remove(file);
        }
        return removed;
    }

    ScreenDriver phone;
};

TEST_F(KilledSave, LeavesTheOldRecordOrTheNewOneWhole) {
    constexpr int kNoStop = INT_MAX;
    Chance chance(knob("TESSAVO_SEED", 1));
    int kills = 0;
    int oldFound = 0;
    int strays = 0;
    // Each sweep kills before every system call in turn, until a save gets through. The first one begins without a
    // file.
    for (int round = 0, call = 0; kills < knob("TESSAVO_KILLS", 40) || call > 0; ++round) {
        const std::string before = load();
        QVG.saveFile.set("round", round);
        QVG.saveFile.set("filling", std::string(chance.between(0, 30'000), 'x'));
        const std::string after = QVG.saveFile.view().dump();

        const bool inMidWrite = chance.percent(20);
        const bool killed = inMidWrite ? saveUntil(kNoStop, chance.below(after.size())) : saveUntil(2 * call++ + 1);
        const std::string found = load();
        ASSERT_TRUE(found == after || (killed && found == before)) << "round " << round << ", call " << call;
        ASSERT_FALSE(HasFailure());
        if (!killed) call = 0;
        kills += killed;
        oldFound += found == before;
        strays += removeStrays();
    }
    EXPECT_FALSE(phone.hasLogged("Could not read"));
    std::cerr << "killed " << kills << " saves; " << oldFound << " left the old record, and " << strays
              << " a stray file\n";
}

TEST(FullDisk, CostsOnlyWhatWasNewAndTheNextSaveMakesUpForIt) {
    AppDriver app;
    app.search("#travel");
    app.back();
    app.suspend();
    const fs::path file = app.folder() / "save_state.json";
    const std::string old = readFile(file).value();
    const auto filesAtFirst = std::distance(fs::directory_iterator(app.folder().path()), {});

    app.resume();
    app.search("#coffee");
    for (const std::size_t room : {std::size_t{0}, std::size_t{1}, old.size() / 2, old.size()}) {
        {
            const FullDisk full(room);
            app.suspend();
        }
        EXPECT_TRUE(readFile(file) == old) << room;
    }
    EXPECT_TRUE(app.hasLogged("ERROR: Could not write"));
    EXPECT_EQ(std::distance(fs::directory_iterator(app.folder().path()), {}), filesAtFirst);

    app.restart();
    EXPECT_TRUE(app.shows("travel") && app.shows("coffee"));
}

TEST(FullDisk, TheAppIsUsableFromItsFirstStartOn) {
    std::optional<FullDisk> full(0);
    AppDriver app;
    app.search("#travel");
    app.tapCopy(10);
    const std::string copied = app.clipboard();
    const testing::AssertionResult rest = comesToRest(app);
    app.restart();
    full.reset();

    EXPECT_THAT(copied, testing::StartsWith("#travel"));
    EXPECT_TRUE(rest);
    EXPECT_FALSE(app.hasLogged("Could not read"));
}

}  // namespace
}  // namespace tessavo::stress
