// The main window while Generate derives a v3 password with the store on (two
// 64 MiB Argon2id derivations): a timer on the GUI thread ticks every
// millisecond and "longest_gap_ms" is the longest wait between two ticks, the
// longest the window could not repaint or take input. Goal: under 50 ms.
// The iteration time runs from the click to the password shown; the idle
// window's gap is what the machine's load alone costs. "rss_*_mib"
// is the process's resident memory before the first derivation, right after
// one, and once the work area went back after the quiet spell.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>

#include "config/prefs.h"
#include "core/argon2.h"
#include "ui/app_state.h"
#include "ui/main_window.h"

namespace {

using namespace Qt::StringLiterals;
using corvane::ui::MainWindow;

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// One desktop as the program builds it, over a temporary home and store.
struct Desktop {
    QTemporaryDir store;
    corvane::ui::AppState state;
    corvane::core::KeepArgon2Memory keep;
    std::unique_ptr<MainWindow> window;
    double rssStart = 0;

    explicit Desktop(QApplication& app) : state(corvane::ui::newAppState(app)) {
        state.Prefs = corvane::config::defaultPrefs();
        state.Prefs.Algorithm = 1;
        state.Prefs.StoreAccounts = true;
        state.Prefs.StoreLocation = store.path().toStdString();
        state.Prefs.CachePassword = true;
        // No background unlock runs beside the clicks.
        window = corvane::ui::ShowMainWindow(state, std::chrono::hours(1));
        find<QLineEdit>("accountEntry")->setText(u"example.com"_s);
        find<QLineEdit>("passcodeEntry")->setText(u"correct horse"_s);
        find<QLineEdit>("pinEntry")->setText(u"1234"_s);
        // The first paint loads the fonts; no derivation waits for that.
        idle();
        rssStart = residentMiB();
    }
    template <class T>
    T* find(const char* name) const {
        return window->findChild<T*>(QLatin1StringView(name));
    }

    // Runs the loop until `done`, `act` first; the longest gap between ticks
    // of the GUI thread's timer meanwhile, in milliseconds.
    template <class Act, class Done>
    static double longestGap(Act act, Done done) {
        QElapsedTimer clock;
        qint64 last = 0;
        qint64 longest = 0;
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
        clock.start();
        ticker.start(1);
        act();
        do {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        } while (!done(clock));
        longest = std::max(longest, clock.nsecsElapsed() - last);
        return static_cast<double>(longest) / 1e6;
    }

    // Clicks Generate and waits for the password.
    [[nodiscard]] double generate() const {
        const QWidget* busy = find<QWidget>("busyIndicator");
        return longestGap([this] { find<QPushButton>("generateButton")->click(); },
                          [busy](const QElapsedTimer&) { return busy->isHidden(); });
    }
    // The same wait with nothing to do: what the machine's load alone costs.
    static double idle() {
        return longestGap([] {}, [](const QElapsedTimer& clock) { return clock.elapsed() > 300; });
    }
};

Desktop* desktop = nullptr;

void generate(benchmark::State& state, bool first) {
    double longest = 0;
    for ([[maybe_unused]] auto _ : state) {
        if (first) desktop->state.V3Checked = false;
        longest = std::max(longest, desktop->generate());
        if (desktop->find<QLineEdit>("resultEntry")->text().isEmpty())
            state.SkipWithError("no password");
    }
    state.counters["longest_gap_ms"] = longest;
}

void BM_IdleWindow(benchmark::State& state) {
    double longest = 0;
    for ([[maybe_unused]] auto _ : state) longest = std::max(longest, Desktop::idle());
    state.counters["longest_gap_ms"] = longest;
}

// The first v3 Generate of a run, which checks the engine first.
void BM_FirstV3GenerateWithStore(benchmark::State& state) { generate(state, true); }
void BM_V3GenerateWithStore(benchmark::State& state) { generate(state, false); }

void BM_WorkAreaResident(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        (void)desktop->generate();
        state.counters["rss_after_mib"] = residentMiB();
        auto* rest = desktop->find<QTimer>("workAreaTimer");
        rest->setInterval(0);  // the quiet spell, without its minute
        while (corvane::core::keptArgon2Bytes() > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.counters["rss_released_mib"] = residentMiB();
        rest->setInterval(std::chrono::minutes(1));
    }
    state.counters["rss_start_mib"] = desktop->rssStart;
}

BENCHMARK(BM_IdleWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstV3GenerateWithStore)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_V3GenerateWithStore)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WorkAreaResident)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    // Preferences and store stay out of the user's home.
    const QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Desktop built(app);
    desktop = &built;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
