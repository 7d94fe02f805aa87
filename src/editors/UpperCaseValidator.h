#pragma once
// Turns every letter typed into a line edit into upper case as it is typed.
#include <QValidator>

class TUpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};
