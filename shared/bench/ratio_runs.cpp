#include "ratio_runs.h"

#include "program.h"

#include <QByteArray>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace lessons::bench {

namespace {

constexpr const char* ratioVariable = "LESSONS_BENCH_RATIO";
constexpr const char* continuedVariable = "LESSONS_BENCH_CONTINUED";

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

std::string ratioText(int percent) {
    char text[16];
    std::snprintf(text, sizeof text, "%g", percent / 100.0);
    return text;
}

/// The ratios of a --ratios=1,1.5 option, in percent; none for a text without any.
std::vector<int> parseRatios(const std::string& list) {
    std::vector<int> ratios;
    std::size_t from = 0;
    while (from < list.size()) {
        const std::size_t comma = std::min(list.find(',', from), list.size());
        const double ratio = std::atof(list.substr(from, comma - from).c_str());
        if (ratio >= 0.5 && ratio <= 8) ratios.push_back(int(std::lround(ratio * 100)));
        from = comma + 1;
    }
    return ratios;
}

/// Prints the context and the column header only in the first of the runs, so that the rows
/// of all the ratios stand in one table, and of the statistics over the repetitions only the
/// median, the best and, where a case asks for it, the worst.
class ContinuedConsoleReporter : public benchmark::ConsoleReporter {
public:
    ContinuedConsoleReporter(OutputOptions options, bool continued)
        : ConsoleReporter(options), continued(continued) {}

    void ReportRuns(const std::vector<Run>& reports) override {
        std::vector<Run> shown;
        for (const Run& run : reports)
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name == "median" ||
                run.aggregate_name == "min" || run.aggregate_name == "max")
                shown.push_back(run);
        if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
    }

    bool ReportContext(const Context& context) override {
        if (!continued) return ConsoleReporter::ReportContext(context);
        // The names of every ratio are as long: the ratio has three digits in each.
        name_field_width_ = context.name_field_width;
        printed_header_ = true;
        return true;
    }

private:
    bool continued;
};

/// What Google Benchmark's own console would print with: colour on a terminal unless told
/// otherwise, counters in columns when asked.
benchmark::ConsoleReporter::OutputOptions consoleOptions(const std::vector<std::string>& args) {
    bool color =
        isatty(STDOUT_FILENO) && std::getenv("TERM") && std::string(std::getenv("TERM")) != "dumb";
    bool tabular = false;
    for (const std::string& arg : args) {
        if (startsWith(arg, "--benchmark_color="))
            color = arg == "--benchmark_color=true" || arg == "--benchmark_color=yes" ||
                    (arg == "--benchmark_color=auto" && isatty(STDOUT_FILENO));
        if (startsWith(arg, "--benchmark_counters_tabular="))
            tabular = arg == "--benchmark_counters_tabular=true";
    }
    int options = benchmark::ConsoleReporter::OO_None;
    if (color) options |= benchmark::ConsoleReporter::OO_Color;
    if (tabular) options |= benchmark::ConsoleReporter::OO_Tabular;
    return benchmark::ConsoleReporter::OutputOptions(options);
}

bool printsToConsole(const std::vector<std::string>& args) {
    return std::none_of(args.begin(), args.end(), [](const std::string& arg) {
        return startsWith(arg, "--benchmark_format=") && arg != "--benchmark_format=console";
    });
}

int runOneRatio(int argc, char** argv, int percent,
                const std::function<void(int ratioPercent)>& registerCases) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    LessonApplication app(argc, argv);
    if (std::fabs(app.devicePixelRatio() - percent / 100.0) > 1e-6) {
        std::fprintf(stderr, "the screen's device pixel ratio is %g, not %g\n",
                     app.devicePixelRatio(), percent / 100.0);
        return 1;
    }
    registerCases(percent);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (printsToConsole(args)) {
        ContinuedConsoleReporter reporter(consoleOptions(args),
                                          !qEnvironmentVariableIsEmpty(continuedVariable));
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}

/// Runs this program again at the ratio and waits for it; true if it ended well.
bool runChild(const std::vector<std::string>& args, int percent, bool continued) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        const std::string ratio = ratioText(percent);
        setenv("QT_SCALE_FACTOR", ratio.c_str(), 1);
        setenv(ratioVariable, std::to_string(percent).c_str(), 1);
        if (continued)
            setenv(continuedVariable, "1", 1);
        else
            unsetenv(continuedVariable);
        // The screen's own scale would multiply the one asked for.
        unsetenv("QT_SCREEN_SCALE_FACTORS");
        unsetenv("QT_ENABLE_HIGHDPI_SCALING");
        // Offscreen, on a screen as large as a 4K projector's, where the resize cases fit.
        const char* platform = std::getenv("QT_QPA_PLATFORM");
        if (!platform || std::strcmp(platform, "offscreen") == 0)
            setenv("QT_QPA_PLATFORM", "offscreen:configfile=" LESSONS_BENCH_SCREEN, 1);
        std::vector<std::string> childArgs = args;
        for (std::string& arg : childArgs)
            if (startsWith(arg, "--benchmark_out=")) arg += ".ratio" + std::to_string(percent);
        std::vector<char*> argv;
        for (std::string& arg : childArgs)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv("/proc/self/exe", argv.data());
        std::perror("execv");
        _exit(127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

int runAtEveryRatio(int argc, char** argv,
                    const std::function<void(int ratioPercent)>& registerCases) {
    const QByteArray childRatio = qgetenv(ratioVariable);
    if (!childRatio.isEmpty()) return runOneRatio(argc, argv, childRatio.toInt(), registerCases);

    std::vector<std::string> args(argv, argv + argc);
    // Other work on the machine slows single runs down; the median and the best of five show
    // what a step costs.
    for (const char* option : {"--benchmark_repetitions=5", "--benchmark_min_time=0.2",
                               "--benchmark_report_aggregates_only=true"}) {
        const std::string name(option, std::strchr(option, '=') + 1);
        if (std::none_of(args.begin(), args.end(),
                         [&](const std::string& arg) { return startsWith(arg, name); }))
            args.emplace_back(option);
    }
    // Qt warns of a missing runtime folder once in every run, in the middle of the table.
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        const std::string folder = "/tmp/runtime-" + std::to_string(getuid());
        mkdir(folder.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    }
    std::vector<int> ratios(everyRatioPercent);
    for (auto arg = args.begin(); arg != args.end();) {
        if (startsWith(*arg, "--ratios=")) {
            ratios = parseRatios(arg->substr(9));
            arg = args.erase(arg);
        } else {
            ++arg;
        }
    }
    if (ratios.empty()) {
        std::fprintf(stderr, "--ratios takes device pixel ratios from 0.5 to 8, as 1,1.5,2\n");
        return 1;
    }
    bool allWell = true;
    for (std::size_t i = 0; i < ratios.size(); ++i)
        allWell = runChild(args, ratios[i], i > 0) && allWell;
    return allWell ? 0 : 1;
}

double runRatio() {
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

void withRatio(benchmark::internal::Benchmark* b, int ratioPercent,
               std::initializer_list<std::initializer_list<std::int64_t>> rows,
               std::initializer_list<const char*> leadingNames) {
    for (const auto& row : rows) {
        std::vector<std::int64_t> args(row);
        args.push_back(ratioPercent);
        b->Args(args);
    }
    std::vector<std::string> names(leadingNames.begin(), leadingNames.end());
    names.emplace_back("ratio");
    b->ArgNames(names);
    b->ComputeStatistics(
        "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

} // namespace lessons::bench
