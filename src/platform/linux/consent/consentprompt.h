#pragma once

#include <functional>

// Asks the user whether usage may be counted; the window shows the question.
class ConsentPrompt
{
public:
    ConsentPrompt() = default;
    ConsentPrompt(const ConsentPrompt &) = delete;
    ConsentPrompt &operator=(const ConsentPrompt &) = delete;
    virtual ~ConsentPrompt() = default;

    // `answer` gets the user's choice; a question asked while one is open gets the same answer.
    virtual void ask(std::function<void(bool allowed)> answer) = 0;
};
