#pragma once
// Counts the saves of one file: every time a new version of it is put in its
// folder, whole (an atomic save's rename onto it, or its first save, which
// links the written file under its name).
// The kernel queues the events as the saves happen, so reading them after
// the code under test returned counts them all, without waiting.
#include <QByteArray>
#include <QFileInfo>
#include <QString>

#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>

class TFileSaves {
public:
    explicit TFileSaves(const QString& file)
        : m_name(QFileInfo(file).fileName().toLocal8Bit()), m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            m_watch = inotify_add_watch(m_fd, QFile::encodeName(QFileInfo(file).absolutePath()).constData(),
                                        IN_MOVED_TO | IN_CREATE);
    }
    ~TFileSaves()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    TFileSaves(const TFileSaves&) = delete;
    TFileSaves& operator=(const TFileSaves&) = delete;

    bool Watching() const { return m_fd >= 0 && m_watch >= 0; }
    // The saves since the last call.
    int Take()
    {
        int saves = 0;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                return saves;
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                if (e->len > 0 && std::strcmp(e->name, m_name.constData()) == 0)
                    ++saves;
                at += ssize_t(sizeof(inotify_event)) + e->len;
            }
        }
    }

private:
    QByteArray m_name;
    int m_fd;
    int m_watch = -1;
};
