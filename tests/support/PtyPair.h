#pragma once
// A pseudo-terminal pair for tests of bytes on the wire: the component opens
// the slave by its path, the test plays the far end on the master.
#include <chrono>
#include <string>

class TPtyPair {
public:
    TPtyPair();   // throws std::runtime_error when no pty can be had
    ~TPtyPair();
    TPtyPair(const TPtyPair&) = delete;
    TPtyPair& operator=(const TPtyPair&) = delete;

    const std::string& SlavePath() const { return m_slavePath; }
    int Master() const { return m_master; }
    // A slave descriptor the pair keeps open, so the pty lives between opens
    // and its settings can be looked at.
    int Slave() const { return m_slave; }

    // Writes everything to the master (waiting for room).
    void WriteMaster(const std::string& bytes);
    // Reads until n bytes came or the bound passed (only a hung test gets
    // there); returns what came.
    std::string ReadMaster(std::size_t n, std::chrono::milliseconds bound = std::chrono::seconds(30));
    // Whatever the master holds now, without waiting.
    std::string ReadAvailable();
    // The far end goes away: the slave is hung up.
    void CloseMaster();

private:
    int m_master = -1;
    int m_slave = -1;
    std::string m_slavePath;
};
