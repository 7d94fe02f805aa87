#pragma once
// The panel in a home folder saved as one of the user's own rig profiles
// (beside the installed ones, see RigProfiles.h). No widgets here.
#include <QString>

// A profile id made of the name the user gave: lower case letters, digits
// and "-" for the rest; empty when nothing of the name can make one.
QString ProfileIdFromName(const QString& name);

struct TPanelProfileSave {
    QString Home;   // the panel's files as last saved
    QString UserFolder;   // where the user's profiles live
    QString Name;   // "My K3 for FT8": the profile's model, and its id made from it
};

// Writes <UserFolder>/<id>/ with the six panel files and a profile.ini, all or
// nothing; an existing profile of that id is left as it is. On success id
// holds the new profile's id, else error says why.
bool SavePanelAsProfile(const TPanelProfileSave& save, QString* id, QString* error);
