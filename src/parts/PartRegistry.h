#pragma once
// The panel's 135 numbered parts: their creation with the default looks, the
// forwarding of their events to the registry's signals, and find, set value,
// format value and refresh by number. The dial, display and meter controls
// live in other modules and plug in through TPartKindOps.
#include "PartNumbers.h"

#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class TikButton;
class TPartRegistry;

// What the registry offers a part kind while it sets up its parts: the
// forwarding of events to the registry's signals.
class TPartWiring {
public:
    explicit TPartWiring(TPartRegistry& registry) : m_registry(registry) {}
    // The signals a kind's other controls (displays, LED bars) connect to.
    TPartRegistry& Registry() { return m_registry; }

    // Press, move, release (unless withRelease is false), double-click and
    // click of a button-like control go to the registry's Part... signals.
    void WireMouse(TikButton* control, bool withRelease = true);
    void WireDblClick(TikButton* control);
    // Returns the connection so that it can be cut (a part that does not act).
    QMetaObject::Connection WireClick(TikButton* control);

private:
    TPartRegistry& m_registry;
};

// One kind of part whose control another module supplies (dials, displays,
// meters). The registry creates the kind's parts in its fixed order; between
// Create and SetUp it gives each part its number (Tag), name, hidden state
// and place.
class TPartKindOps {
public:
    virtual ~TPartKindOps() = default;
    // A new control with its own defaults, child of the background panel.
    virtual QWidget* Create(int number, QWidget* background) = 0;
    // The kind's creation settings after the common ones: sizes, colours,
    // sub-control tags, event wiring.
    virtual void SetUp(QWidget* part, int number, TPartWiring& wiring) = 0;
    // The part's value: writing a reply's text, reading it as an integer.
    virtual void SetValue(QWidget* part, const QString& text) = 0;
    virtual long long Value(const QWidget* part) const = 0;
    // Brings the look up to date after an editor, a paste or a drop.
    virtual void Refresh(QWidget* part) = 0;
};

class TPartRegistry : public QObject {
    Q_OBJECT
public:
    // owner: the window whose background panel and buttons these are.
    explicit TPartRegistry(QWidget* owner);
    ~TPartRegistry() override;
    TPartRegistry(const TPartRegistry&) = delete;
    TPartRegistry& operator=(const TPartRegistry&) = delete;

    // Plug in a kind before CreateAllParts; a kind left empty gets no parts.
    void SetKindOps(TPartKind kind, std::unique_ptr<TPartKindOps> ops);
    TPartKindOps* KindOps(TPartKind kind) const;

    // Once, at start: the background panel, then dials, buttons, displays
    // and meters in number order (later parts lie above earlier ones).
    void CreateAllParts();

    // The part named "Parts" + number (not the background panel), or none.
    QWidget* FindPartByNumber(int number) const;
    // A part by name, without regard to case; "panel0" finds the background.
    QWidget* FindPartByName(const QString& name) const;
    void SetPartValue(int number, const QString& text);
    // The value zero-padded to at least digits digits; empty for no part.
    QString FormatPartValue(int number, int digits) const;
    void RefreshPart(int number);

    // Attach or cut a button part's click handler (a part that does not act
    // has none).
    void SetClickWired(TikButton* part, bool wired);
    // The same by number: 0 is the background panel; other numbers than
    // buttons do nothing.
    void SetPartClickHandler(int number, bool attached);

    TikButton* Background() const { return m_background; }
    TikButton* Button(int number) const;
    QWidget* Dial(int number) const;
    QWidget* Display(int number) const;
    QWidget* Meter(int number) const;

signals:
    // The parts' events; sender is the control that fired (a part or one of
    // its sub-controls, whose Tag is the part number).
    void PartClicked(QWidget* sender);
    void PartDblClicked(QWidget* sender);
    void PartMouseDown(QWidget* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void PartMouseMove(QWidget* sender, Qt::KeyboardModifiers shift, int x, int y);
    void PartMouseUp(QWidget* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // A display's text changed by an arrow step or a wheel notch.
    void DisplayChanged(QWidget* sender);

private:
    void CreateBackground();
    void CreateButton(int number);
    void CreateKindParts(TPartKind kind, int first, int last, std::array<QWidget*, 20>& store);
    void Register(QWidget* part, int number);

    QWidget* m_owner;
    TPartWiring m_wiring;
    std::unique_ptr<TPartKindOps> m_dialOps, m_displayOps, m_meterOps;

    TikButton* m_background = nullptr;
    QPointer<QWidget> m_backgroundGuard;   // the panel may die with its window first
    std::array<QWidget*, 20> m_dials{};
    std::array<TikButton*, 100> m_buttons{};
    std::array<QWidget*, 20> m_displays{};
    std::array<QWidget*, 20> m_meters{};
    QHash<QString, QWidget*> m_byName;   // lower-case names
    QHash<QWidget*, QMetaObject::Connection> m_clicks;
};
