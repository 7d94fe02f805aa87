/*
 * Lets the command engine read and change buttons, displays and dials by number through the
 * TPartAccess interface, without handling their classes itself.
 */
#pragma once
// The command engine's view of the real parts, through the part registry.
#include "CommandEngine.h"

// Declared only, as a reference needs no more; users of this header do not pull in the registry.
class TPartRegistry;

class TRegistryPartAccess : public TPartAccess {
public:
    explicit TRegistryPartAccess(TPartRegistry& registry) : m_registry(registry) {}

    QString FormatPartValue(int number, int digits) override;
    void SetPartValue(int number, const QString& text) override;
    bool IsButton(int number) override;
    bool ButtonPush(int number) override;
    void SetButtonPush(int number, bool push) override;
    std::optional<TButtonCommands> ButtonCommands(int number) override;
    std::optional<TDisplayCommands> DisplayCommands(int number) override;
    void SetSpinDirection(int number, int direction) override;
    QString DialOnCmd(int number) override;
    void SetOnCmd(int number, const QString& text) override;
    void SetSpinCommands(int number, const QString& text) override;

private:
    // Not owned: the registry must outlive this object.
    TPartRegistry& m_registry;
};
