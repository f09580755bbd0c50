#pragma once

#include <json/value.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace drive {

/// What a run is given, and what it hands to its next process when the game is restarted.
struct Plan {
    /// The monkey's orders. It has none in a run that plays a written script.
    struct Romp {
        /// What it has learnt of the handles of one name.
        struct Experience {
            double wear = 0;
            /// The handles that its last touch brought into reach, by their ids among the names: none when that
            /// touch did nothing to be seen, or went back.
            std::vector<unsigned> ledTo;
            /// Its last touch asked the server, whose answer depends on the state of the account.
            bool hasAsked = false;
        };

        unsigned seed = 0;
        unsigned steps = 0;
        bool hasFaults = false;
        std::string account = "veteran";
        unsigned stepsTaken = 0;
        /// The tabs that it has seen on top, by rising id.
        std::set<unsigned> tabsReached;
        /// Every name of a handle that it has met, by its id.
        std::vector<std::string> names;
        /// By the handles' ids; it outlives a restart, so that the game starting over does not send the monkey
        /// back to what it has already worn out.
        std::map<unsigned, Experience> experience;
        /// What the last touch of a handle of each kind brought into reach, such as the detail that any card
        /// opens, wherever it shows.
        std::map<std::string, std::vector<unsigned>> kinds;
        /// The rooms whose state this copy of the account has changed from the account as it is, by the words that
        /// the names of their views and buttons hold: what it has not tried there is worth the most.
        std::vector<std::string> roomsChanged;

        /// The id of the name, which it gets the first time.
        unsigned idOf(const std::string& name);
        const Experience* known(const std::string& name) const;
        /// The ids by name, made again from the names after a restart.
        std::map<std::string, unsigned> ids;
    };

    std::string file;     ///< For messages.
    std::string journey;  ///< Its folder in the gallery.
    std::string folder;   ///< Where the script lies.
    std::string script;
    std::string dataFolder;
    bool keepsData = false;
    /// `compare` stores the pictures that it takes, in place of comparing them.
    bool accepts = false;
    engine::Size screen{640, 1136};
    Romp romp;

    size_t nextLine = 0;
    /// A Wednesday noon, so that no journey meets midnight or a weekend by chance.
    int64_t time = 1715774400;
    int serverProcess = 0;
    std::string serverAddress;
    /// Opens the server's control protocol. The plan is written to a file that only its owner can read.
    std::string serverSecret;
    unsigned requestsRead = 0;
    /// The server may be holding requests, which must then not be waited for.
    bool mayHoldRequests = false;
    /// Errors are expected, and being stuck is what fails.
    bool isAbused = false;
    /// Patterns of error lines and Chinese texts that do not fail the journey.
    std::vector<std::string> allowed;
    /// The conversations at which `follow` has restarted the game, each by its first line.
    std::vector<int> interruptions;

    Json::Value toJson() const;
    static Plan fromJson(const Json::Value& json);
};

}  // namespace drive
