#include "RigmoMain.h"

#include "CommandModule.h"
#include "PartKindControls.h"
#include "PartRegistry.h"
#include "PeerLink.h"
#include "ResourceStr.h"

TRigmoMainForm::TRigmoMainForm(const QString& homeFolder, QWidget* parent)
    : QMainWindow(parent)
{
    m_state.HomeFolder = homeFolder.endsWith('/') ? homeFolder : homeFolder + '/';
    setWindowTitle(ResourceStr::MainCaption());
    resize(634, 397);
    m_parts = std::make_unique<TPartRegistry>(this, m_state, m_hooks);
    m_partKinds = std::make_unique<TPartKindControls>(this, *m_parts, m_state, m_hooks);
    Call(m_hooks.CreateAllParts);
    m_commands = std::make_unique<TCommandModule>(this, m_state, m_hooks, *m_parts);
    m_peer = std::make_unique<TPeerLink>(m_state, m_hooks, QDBusConnection::sessionBus());
    m_peer->Start();
}

TRigmoMainForm::~TRigmoMainForm() = default;
