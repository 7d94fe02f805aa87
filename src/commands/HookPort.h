#pragma once
// The serial port as the serial settings frame offers it through the main
// window's hooks. With no frame (no hooks filled) the port is closed and
// cannot be opened.
#include "CommandEngine.h"
#include "Link.h"
#include "MainHooks.h"

class THookPort : public TCommandPort, public TLinkPort {
public:
    explicit THookPort(TMainHooks& hooks) : m_hooks(hooks) {}
    bool PortOpen() override { return CallOr(m_hooks.PortOpen, false); }
    bool SendString(const QString& text) override { return CallOr(m_hooks.SendString, false, text); }
    bool OpenPort() override { return CallOr(m_hooks.OpenPort, false); }
    void ClosePort() override { Call(m_hooks.ClosePort); }

private:
    TMainHooks& m_hooks;
};
