#pragma once
// What the first-run chooser and the profile options work out without
// widgets: whether a home folder needs the chooser, the ports offered, the
// network port names and the profile list as printed.
#include "RigProfiles.h"

#include <QString>
#include <QStringList>

// The home folder has the parts file its settings name (rigmo.ini's
// [Files] PartsFile, MyParts.def when unset): no chooser then.
bool HomeHasPartsFile(const QString& home, const QString& programName = QStringLiteral("rigmo"));

// The serial devices present under devRoot, most likely first:
// serial/by-id/*, then ttyUSB*, then ttyACM*.
QStringList DetectedSerialPorts(const QString& devRoot = QStringLiteral("/dev"));

// tcp://HOST:PORT, or rfc2217://HOST:PORT with the COM port control; an
// IPv6 address goes in brackets. Empty when host is blank or port is out
// of range.
QString NetworkPortName(const QString& host, int port, bool rfc2217);

// One line per profile: the id, blanks to a column, maker and model.
QString FormatProfileList(const TProfileCatalogue& catalogue);
