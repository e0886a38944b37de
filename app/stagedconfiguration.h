// Whether a logger record's driver holds a configuration staged for a write
// not yet made (a production run's template with its serial, calibration and
// options), which reading the logger's memory again would replace. The part
// that stages it answers; the program and the test kit set the answer
// (AppParts::Install). Without one nothing is staged.
#pragma once

#include <QtGlobal>

class CMainApp;

namespace StagedConfiguration {

using Answer = bool (*)(const CMainApp *app, quint64 recordId);

inline Answer &Answerer()
{
    static Answer answer = nullptr;
    return answer;
}

inline bool Held(const CMainApp *app, quint64 recordId)
{
    return Answerer() && Answerer()(app, recordId);
}

}  // namespace StagedConfiguration
