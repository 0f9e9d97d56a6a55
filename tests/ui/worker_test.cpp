#include "ui/worker.h"

#include <QCoreApplication>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace corvane::ui {
namespace {

// Quitting waits for the job under way; of those queued behind it the saves
// still run, in order, and the derivations are dropped before that wait.
TEST(Worker, FinishRunsTheQueuedSavesAndDropsTheQueuedDerivations) {
    std::promise<void> started;
    std::promise<void> dropped;
    struct Dropped {
        std::promise<void>& told;
        ~Dropped() { told.set_value(); }
    };
    std::vector<std::string> ran;
    bool delivered = false;
    const auto deliver = [&delivered](int) { delivered = true; };
    {
        Worker worker;
        worker.run(
            [&] {
                started.set_value();
                // Not a timing: only a broken finish() lets this run out.
                dropped.get_future().wait_for(std::chrono::seconds(30));
                ran.emplace_back("running");
                return 0;
            },
            deliver);
        started.get_future().wait();
        auto sentinel = std::make_shared<Dropped>(dropped);
        worker.run(
            [&ran, sentinel] {
                ran.emplace_back("derivation");
                return 0;
            },
            deliver);
        sentinel.reset();
        for (const char* save : {"first save", "second save"}) {
            worker.runSave(
                [&ran, save] {
                    ran.emplace_back(save);
                    return 0;
                },
                deliver);
        }
        worker.finish();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"running", "first save", "second save"}));
    EXPECT_FALSE(delivered) << "nothing is handed back after finish()";
}

}  // namespace
}  // namespace corvane::ui
