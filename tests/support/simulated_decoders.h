#pragma once

#include "link/queue.h"

#include <array>
#include <map>
#include <vector>

// The car decoders behind the unit. A decoder takes a programming sequence only when it is whole
// (release, start announcing n writes, exactly n CV writes, finish); then it stores the CVs.
// Anything out of that order drops the sequence under way.
class SimulatedDecoders {
public:
    // Feeds one message sent to the unit; messages of other classes are passed over.
    void receive(const Queue::QuorelMessage &m);

    // The CVs of each decoder that took a sequence; -1 for a CV never written.
    std::map<int, std::array<int, 64>> cvs;
    int sequencesTaken = 0;
    int sequencesRefused = 0;

private:
    struct Session {
        bool released = false;
        int announced = -1;
        std::vector<std::pair<int, int>> writes;
    };
    void refuse(int decoder);

    std::map<int, Session> m_sessions;
};
