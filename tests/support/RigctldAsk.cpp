/*
 * Puts a question to rigctld over a loopback TCP connection and cuts the reply down to the one
 * value a test compares. AskRigctld takes the port's connection from its static map or opens one,
 * writes the request, reads up to the newline and passes that text to PlainFirstLine. The map
 * outlives the call and has no lock, so callers belong on one thread.
 */
#include "RigctldAsk.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <vector>

namespace {
constexpr int kAnswerBoundMs = 30000;   // only a hung rigctld reaches it

// "get_mode:;Mode: USB;Passband: 2400;RPRT 0" gives "USB",
// "set_freq: 7074000;RPRT 0" gives "RPRT 0".
std::string PlainFirstLine(const std::string& answer)
{
    // An empty answer still gives one empty field, so fields.back() below has something to return.
    std::vector<std::string> fields;
    for (std::size_t from = 0;;) {
        const std::size_t to = answer.find(';', from);
        fields.push_back(answer.substr(from, to == std::string::npos ? std::string::npos : to - from));
        if (to == std::string::npos)
            break;
        from = to + 1;
    }
    if (fields.size() < 2 || fields[0].rfind("get_", 0) != 0)
        return fields.back();
    // A refused question such as "get_mode:;RPRT -1" has no ": " in its second field, so "RPRT -1"
    // comes back whole.
    const std::size_t colon = fields[1].find(": ");
    return colon == std::string::npos ? fields[1] : fields[1].substr(colon + 2);
}
}   // namespace

int ConnectToLoopback(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

std::string AskRigctld(int port, const std::string& plain)
{
    // The leading ';' asks rigctld for its extended form with ';' between the fields, which puts
    // the whole reply on one line and lets the newline mark its end.
    const std::string line = ";" + plain + "\n";
    static std::map<int, int> connections;
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto it = connections.find(port);
        if (it == connections.end()) {
            const int fd = ConnectToLoopback(port);
            if (fd < 0)
                return {};
            it = connections.emplace(port, fd).first;
        }
        std::string answer;
        if (::write(it->second, line.data(), line.size()) == static_cast<ssize_t>(line.size())) {
            char c = 0;
            pollfd p{it->second, POLLIN, 0};
            // Reading byte by byte takes nothing beyond the newline, as no buffer is kept for the
            // next call. The bound applies to each byte's wait, not to the whole answer.
            while (::poll(&p, 1, kAnswerBoundMs) == 1 && ::read(it->second, &c, 1) == 1) {
                if (c == '\n')
                    return PlainFirstLine(answer);
                answer += c;
            }
        }
        // That rigctld is gone: a new connection, once.
        ::close(it->second);
        connections.erase(it);
    }
    return {};
}
