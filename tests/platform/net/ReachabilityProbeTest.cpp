// The reachability probe follows whether the server's host takes a connection.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "device/Device.h"
#include "net/ReachabilityProbe.h"
#include "platform/core/EngineFixture.h"

namespace {

// A loopback socket that listens (connections are taken by the kernel's backlog) until closed.
class Listener {
public:
    Listener() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(fd_, 16);
        socklen_t len = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
    }
    ~Listener() { Close(); }
    void Close() {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

class ReachabilityProbeTest : public EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        engine::device::Device::ResetForTests();
    }
    bool StepUntil(bool reachable) {
        for (int i = 0; i < 600; ++i) {
            if (engine::device::Device::InternetReachable() == reachable) return true;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
};

TEST_F(ReachabilityProbeTest, AHostThatStopsTakingConnectionsIsUnreachableUntilItTakesThemAgain) {
    auto listener = std::make_unique<Listener>();
    const int port = listener->port();
    engine::net::ReachabilityProbe::Start("http://127.0.0.1:" + std::to_string(port) + "/");
    Step(30);
    EXPECT_TRUE(engine::device::Device::InternetReachable());

    listener.reset();  // the server goes away mid-run
    ASSERT_TRUE(StepUntil(false)) << "a refused connection is no network";

    // Someone takes the port again (the server restarted): reachable at the next probe.
    Listener again;
    engine::net::ReachabilityProbe::Start("http://127.0.0.1:" + std::to_string(again.port()) + "/");
    ASSERT_TRUE(StepUntil(true));
}

}  // namespace
