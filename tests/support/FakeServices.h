#pragma once
// The system as the unit tests see it: a fixed date and time (or dates that
// move on read by read), scripted random numbers, recorded commands and
// messages, and text measured by a simple rule.

#include "form/ports/Ports.h"

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace orevin::testing {

// A picture whose bytes are the name of where it came from.
inline std::shared_ptr<const Picture> fakePicture(std::string source, int width, int height)
{
    return std::make_shared<const Picture>(Picture{std::move(source), width, height});
}

struct MessageBoxCall {
    std::string text;
    int flags;
    std::string title;
};

class FakeServices : public SystemPorts {
public:
    // A text is 8 twips per point per character wide and 20 twips per point
    // per line high; a wrapped text breaks into as many lines as it needs.
    TextSize measure(const std::string& text, const Font& font, std::optional<double> wrapWidth) const override
    {
        const double width = static_cast<double>(codePoints(text)) * font.points * 8;
        const double lineHeight = font.points * 20;
        if (!wrapWidth)
            return {width, lineHeight};
        const int lines = width <= *wrapWidth ? 1 : static_cast<int>((width + *wrapWidth - 1) / *wrapWidth);
        return {*wrapWidth, lineHeight * lines};
    }

    Date today() override
    {
        ++dateReads;
        const Date now = date;
        if (!laterDates.empty()) {
            date = laterDates.front();
            laterDates.pop_front();
        }
        return now;
    }
    TimeOfDay timeOfDay() override { return time; }
    void randomize() override { ++randomizeCalls; }
    float nextRandom() override
    {
        if (randoms.empty())
            return 0.0f;
        const float r = randoms.front();
        randoms.pop_front();
        return r;
    }
    // Answered at once, unless answers are held: then answerHeld gives them, in order.
    void mciExecute(const std::string& command, Answer answer) override
    {
        mciCommands.push_back(command);
        if (holdMciAnswers)
            heldMciAnswers.emplace_back([answer = std::move(answer), result = mciResult] { answer(result); });
        else
            answer(mciResult);
    }
    void answerHeld()
    {
        for (auto& give : std::exchange(heldMciAnswers, {}))
            give();
    }
    PathRoots pathRoots() override { return roots; }
    std::filesystem::path programFolder() override { return programDir; }
    std::shared_ptr<const Picture> loadPicture(const std::filesystem::path& file) override
    {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec) || std::filesystem::file_size(file, ec) == 0)
            return nullptr;
        return fakePicture(file.string(), 1920, 1080);
    }
    std::shared_ptr<const Picture> builtinPicture(const std::string& name) override
    {
        return fakePicture(":/pictures/" + name, 1680, 1260);
    }
    bool anotherInstanceRunning() override { return otherInstance; }
    std::string commandLine() override { return arguments; }
    bool musicWanted() override { return music; }
    void messageBox(const std::string& text, int flags, const std::string& title) override
    {
        messages.push_back({text, flags, title});
    }
    void endProgram() override { ++endCalls; }
    ScreenSize screenSize() override { return screen; }
    long SetWindowPos(WindowHandle, long insertAfter, int, int, int, int, unsigned flags) override
    {
        setWindowPosCalls.emplace_back(insertAfter, flags);
        return 1;
    }

    static std::size_t codePoints(const std::string& text)
    {
        std::size_t count = 0;
        for (const char c : text)
            count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return count;
    }

    Date date{2026, 12, 15};
    // Each read of the date moves it on to the next of these, so that midnight
    // can pass between two reads of one event.
    std::deque<Date> laterDates;
    int dateReads = 0;
    TimeOfDay time{12, 0, 0};
    std::deque<float> randoms;
    int randomizeCalls = 0;
    std::vector<std::string> mciCommands;
    std::int32_t mciResult = 1;
    bool holdMciAnswers = false;
    std::vector<std::function<void()>> heldMciAnswers;
    PathRoots roots;
    std::filesystem::path programDir;
    bool otherInstance = false;
    std::string arguments;
    bool music = true;
    std::vector<MessageBoxCall> messages;
    int endCalls = 0;
    ScreenSize screen{15360, 11520};
    std::vector<std::pair<long, unsigned>> setWindowPosCalls;
};

} // namespace orevin::testing
