#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>

#include "host/common/Descriptor.h"

/// A socket on a free port of this computer.
struct LoopbackServer {
  explicit LoopbackServer(int type) : socket(::socket(AF_INET, type, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(socket.Get(), reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(socket.Get(), reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    listen(socket.Get(), 1);
    // A test that fails before it has called must still end.
    const timeval patience{.tv_sec = 30};
    setsockopt(socket.Get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  }

  host::Descriptor socket;
  int port = 0;
};
