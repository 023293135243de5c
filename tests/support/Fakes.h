// Scripted and recording stand-ins for the ports and views, and a fixture
// that builds a Game on them.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "support/WholeGame.h"

namespace kestrava::test {

// Replays a script of draws; running out of script is a test error unless
// the test asked for repeatable draws to follow (for runs of whole days,
// where every subsystem draws).
class ScriptedRandom : public Random {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<double> values) : script(values) {}
    double next() override {
        if (script.empty()) {
            if (!afterScript_) throw std::logic_error("ScriptedRandom ran out of values");
            *afterScript_ = *afterScript_ * 1103515245u + 12345u;
            return (*afterScript_ >> 8) / 16777216.0;
        }
        const double value = script.front();
        script.pop_front();
        return value;
    }
    void seedFromClock() override { ++seeded; }
    // After the script, spread and repeatable draws from this seed.
    void continueWith(uint32_t seed) { afterScript_ = seed; }

    std::deque<double> script;
    int seeded = 0;

private:
    std::optional<uint32_t> afterScript_;
};

// Answers questions from queues (Yes when a queue is empty) and records every box.
class ScriptedDialogs : public Dialogs {
public:
    Answer askYesNo(const std::string& text) override { return answer(text, Answer::Yes); }
    Answer askYesNoCancel(const std::string& text) override { return answer(text, Answer::Yes); }
    void tell(const std::string& text, const std::string& title) override {
        told.push_back(text);
        titles.push_back(title);
    }
    std::optional<std::string> input(const std::string& prompt, const std::string&,
                                     const std::string&) override {
        prompts.push_back(prompt);
        return pop(inputs);
    }
    std::optional<std::string> openFile(const std::string& folder) override {
        dialogFolders.push_back(folder);
        return pop(openPaths);
    }
    std::optional<std::string> saveFile(const std::string& folder) override {
        ++saveDialogs;
        dialogFolders.push_back(folder);
        return pop(savePaths);
    }
    void showScreen(Screen screen) override {
        screens.push_back(screen);
        if (onScreen) onScreen(screen);
    }
    // Where a test shows the screens for real (the windowed game).
    std::function<void(Screen)> onScreen;

    std::deque<Answer> answers;
    std::deque<std::optional<std::string>> inputs, openPaths, savePaths;
    std::vector<std::string> questions, told, titles, prompts;
    std::vector<Screen> screens;
    int saveDialogs = 0;
    // The folder each open or save dialog started in.
    std::vector<std::string> dialogFolders;

private:
    Answer answer(const std::string& text, Answer fallback) {
        questions.push_back(text);
        if (answers.empty()) return fallback;
        const Answer next = answers.front();
        answers.pop_front();
        return next;
    }
    static std::optional<std::string> pop(std::deque<std::optional<std::string>>& queue) {
        if (queue.empty()) return std::nullopt;
        auto next = queue.front();
        queue.pop_front();
        return next;
    }
};

class FakeProgram : public Program {
public:
    explicit FakeProgram(std::filesystem::path folder = KESTRAVA_DATA_DIR) : folder_(std::move(folder)) {}
    void end() override { ++ends; }
    void restart() override { ++restarts; }
    std::filesystem::path folder() const override { return folder_; }
    std::filesystem::path dataFolder() const override { return data; }
    bool ended() const override { return ends > 0 || restarts > 0; }
    int ends = 0;
    int restarts = 0;
    // None unless a test gives one: the dialogs then start where they like.
    std::filesystem::path data;

private:
    std::filesystem::path folder_;
};

class MemorySettingsStore : public SettingsStore {
public:
    std::string read(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& fallback) override {
        const auto found = values.find({app, section, key});
        return found == values.end() ? fallback : found->second;
    }
    void write(const std::string& app, const std::string& section, const std::string& key,
               const std::string& value) override {
        values[{app, section, key}] = value;
    }
    std::map<std::tuple<std::string, std::string, std::string>, std::string> values;
};

class RecordingMainView : public MainView {
public:
    void showMoney(const MoneyLabels& labels) override {
        money = labels;
        ++moneyUpdates;
    }
    void paintDayLabel(int day, int height, uint32_t colour) override {
        dayHeight[day] = height;
        dayColour[day] = colour;
    }
    void moveNextDayMarker(int day) override { markerDay = day; }
    void setNextDayCaption(const std::string& caption) override { nextDayCaption = caption; }
    void paintMonthCell(int month, uint32_t colour) override { monthColour[month] = colour; }
    void setYears(const std::string& text) override { years = text; }
    void clearLog() override { log.clear(); }
    void appendLog(const std::string& text) override { log += text; }
    void showSpeed(int speed) override { speedImage = speed; }
    void runTimer(int interval) override { timerInterval = interval; }
    void stopTimer() override { timerInterval = 0; }
    void layoutSummary(bool expanded) override { summaryExpanded = expanded; }
    void showMode(Mode mode) override { shownModes.push_back(modeNumber(mode)); }
    void setUpModeWindow(Mode mode, uint32_t colour) override { modeColour[modeNumber(mode)] = colour; }

    MoneyLabels money;
    int moneyUpdates = 0;
    std::map<int, int> dayHeight;
    std::map<int, uint32_t> dayColour, monthColour, modeColour;
    int markerDay = -1;
    std::string nextDayCaption, years, log;
    int speedImage = -1;
    int timerInterval = 0;
    bool summaryExpanded = false;
    std::vector<int> shownModes;
};

class RecordingLoaderView : public LoaderView {
public:
    void setVersionCaption(const std::string& caption) override { version = caption; }
    void show() override { shown = true; }
    void sLog(const std::string& line) override { lines.push_back(line); }
    std::string version;
    bool shown = false;
    std::vector<std::string> lines;
};

// A Game on fakes, with the main window's view recorded.
struct GameFixture {
    ScriptedRandom random;
    ScriptedDialogs dialogs;
    FakeProgram program;
    MemorySettingsStore settings;
    NullSound sound;
    Game game{{random, dialogs, program, settings, sound}};
    RecordingMainView mainView;

    GameFixture() { game.mainView.attach(mainView); }
};

// A fresh folder under the system's temp folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path file(const std::string& name) const { return path_ / name; }
    // Writes the text as it stands (no line-end conversion).
    std::filesystem::path write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path path_;
};

std::string readFile(const std::filesystem::path& path);

// A saved game as it reads back: a bank that never lent writes no payments
// left, and read back that is none left. Nothing the game does reads the
// difference.
std::string asReadBack(std::string saved);

// Every line logged, as the open log window shows it, also past the
// clearing of a full log box.
class WholeLogView : public LogWindowView {
public:
    bool isVisible() const override { return true; }
    void appendLog(const std::string& line) override { written += line; }
    std::string written;
};

// A Game on fakes whose program folder is a fresh temp folder, for tests that
// put the game's own files there.
struct FolderGameFixture {
    TempFolder folder;
    ScriptedRandom random;
    ScriptedDialogs dialogs;
    FakeProgram program{folder.path()};
    MemorySettingsStore settings;
    NullSound sound;
    Game game{{random, dialogs, program, settings, sound}};
};

}  // namespace kestrava::test
