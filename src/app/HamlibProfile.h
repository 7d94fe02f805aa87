#pragma once
// The profile of a radio that Hamlib's rigctld drives: Hamlib's models as
// `rigctl -l` lists them, what one model can do as `rigctl -m N -u` tells it
// (read offline, so the radio need not be on), and the panel written for it
// from the Hamlib panel's template (data/hamlib), leaving out the parts the
// model lacks. No widgets here.
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct THamlibModel {
    int Number = 0;
    QString Maker;
    QString Model;
    QString Status;   // Stable, Beta, Alpha, Untested
    // "Kenwood TS-2000"
    QString Title() const;
};

// The lines of `rigctl -l`; a line that is not a model is skipped.
QList<THamlibModel> ParseHamlibModels(const QString& text);
// The models whose number, maker or model hold every word of filter
// (letter case ignored); all of them for a blank filter.
QList<THamlibModel> FilterHamlibModels(const QList<THamlibModel>& models, const QString& filter);

struct THamlibCaps {
    QStringList Modes;   // Hamlib's tokens
    QStringList GetLevels;
    QStringList SetLevels;
    QStringList VfoOps;
    // "set Frequency", "get PTT", "set Split VFO" ... that the model has
    // (answered Y, or E for emulated).
    QStringList Can;

    bool Has(const QString& what) const { return Can.contains(what); }
};

// The text of `rigctl -m N -u`.
THamlibCaps ParseHamlibCaps(const QString& text);

// The parts of the Hamlib panel that need what caps lacks.
QList<int> HamlibPartsLacking(const THamlibCaps& caps);

// rigctl's standard output for args; nullopt with error (naming the Debian
// package when the program is missing) when it did not run to its end.
std::optional<QString> RunHamlibTool(const QString& program, const QStringList& args, QString* error);
std::optional<QList<THamlibModel>> ListHamlibModels(QString* error, const QString& program = QStringLiteral("rigctl"));
std::optional<THamlibCaps> ReadHamlibCaps(int model, QString* error, const QString& program = QStringLiteral("rigctl"));

// The Hamlib panel's template beside the profiles folder ("<profiles>/../hamlib").
QString FindHamlibTemplate(const QString& profileFolder);

// The user's own rigctld, which Rigmo then does not start.
struct THamlibServer {
    QString Host;
    int Port = 4532;
};

// Writes the panel for model into folder (its six files and en/) from the
// template, each file once: [Hamlib] Model (and the server when given), the
// model's name as the title, and neither the parts caps lacks nor their
// commands in the lists or the rigctld server's settings; what stays closes
// up over their places. False with error naming the file.
bool WriteHamlibPanel(const QString& templateFolder, const THamlibModel& model, const THamlibCaps& caps,
                      const std::optional<THamlibServer>& server, const QString& folder, QString* error);

// The model numbered number in `rigctl -l`; nullopt with error when rigctl
// did not run or has no such model.
std::optional<THamlibModel> FindHamlibModel(int number, QString* error,
                                            const QString& program = QStringLiteral("rigctl"));

// A whole Hamlib profile for one model (as `rigctl -l` lists it): its
// capabilities asked of rigctl and the panel written.
struct THamlibProfileRequest {
    QString Template;
    THamlibModel Model;
    std::optional<THamlibServer> Server;   // none: Rigmo starts rigctld
    QString Rigctl = QStringLiteral("rigctl");
};
bool WriteHamlibProfile(const THamlibProfileRequest& request, const QString& folder, QString* error);

// The --list-profiles line for Hamlib's models.
QString HamlibProfileListLine();

// "hamlib:2014" → 2014; nullopt for another id.
std::optional<int> HamlibProfileModel(const QString& id);
