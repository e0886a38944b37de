// The application object as the host of the user administration and the drivers.
#include "app/cmainapp.h"

#include "app/cfile.h"

namespace {
// The write runs first, as an argument of this call, so LastError() is read after it; on success
// *error keeps its old text.
bool Outcome(bool ok, const CFile *files, QString *error)
{
    if (!ok && error)
        *error = files->LastError();
    return ok;
}
}  // namespace

bool CMainApp::SaveHostSettingKey(const QString &key, QString *error)
{
    // Without m_file the && stops here: the result is false and *error stays unchanged, as in the
    // two methods below.
    return m_file && Outcome(m_file->SaveSettingKey(&m_settings, key), m_file, error);
}

bool CMainApp::WriteFileAtomic(const QString &path, const QByteArray &bytes, QString *error)
{
    return m_file && Outcome(m_file->WriteFileAtomic(path, bytes), m_file, error);
}

bool CMainApp::AddStringInFile(const QString &path, const QString &text, QString *error, const QString &head)
{
    return m_file && Outcome(m_file->AddStringInFile(path, text, head), m_file, error);
}
