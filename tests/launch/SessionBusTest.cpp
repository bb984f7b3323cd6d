/*
 * Checks when the program has to force a session bus address of its own. An address from the
 * session or a bus socket in the runtime folder means there is nothing to force; with neither,
 * sessionBusToForce returns "disabled:".
 */
#include "launch/SessionBus.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <optional>
#include <string>

using namespace orevin::launch;

namespace {

// A listening socket at PATH, as a user's bus daemon leaves it.
class BusSocket {
public:
    explicit BusSocket(const std::string& path) : socket_(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        // Zeroed first, and strncpy leaves the last byte alone, so the path always ends in a null;
        // a path too long for sun_path is cut.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        // bind creates the socket file in the folder. ASSERT cannot be used in a constructor,
        // because it returns a value.
        EXPECT_EQ(::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    }
    ~BusSocket() { ::close(socket_); }
    // A copy would close the same descriptor a second time.
    BusSocket(const BusSocket&) = delete;
    BusSocket& operator=(const BusSocket&) = delete;

private:
    int socket_;
};

} // namespace

TEST(SessionBus, NoBusIsStartedWhereTheSessionNamesNone)
{
    const orevin::testing::TempFolder withSocket, withFile, withNothing;
    // Declared after the folders, so the socket is closed before they are destroyed.
    const BusSocket bus((withSocket.path() / "bus").string());
    std::ofstream((withFile.path() / "bus").string()) << "not a socket\n";

    struct Case {
        const char* name;
        const char* address;
        std::string runtimeFolder;
        bool forced;
    };
    // An address that is not empty is enough by itself, even with no socket in the folder. A file
    // named bus counts only if it is a socket.
    const Case cases[] = {
        {"an address given", "unix:path=/run/user/1000/bus", withNothing.path().string(), false},
        {"an address beside a user bus", "unix:abstract=/tmp/dbus-x", withSocket.path().string(), false},
        {"the user bus alone", nullptr, withSocket.path().string(), false},
        {"an empty address and the user bus", "", withSocket.path().string(), false},
        {"neither", nullptr, withNothing.path().string(), true},
        {"an empty address, no user bus", "", withNothing.path().string(), true},
        {"a plain file named bus", nullptr, withFile.path().string(), true},
        {"no runtime folder", nullptr, "", true},
        {"a runtime folder that is not there", nullptr, (withNothing.path() / "gone").string(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::string> forced = sessionBusToForce(c.address, c.runtimeFolder.c_str());
        EXPECT_EQ(forced.has_value(), c.forced);
    }
    // The table's std::string cannot hold a null folder, so that is tried here, along with the
    // exact value returned.
    EXPECT_EQ(sessionBusToForce(nullptr, nullptr), "disabled:");
}
