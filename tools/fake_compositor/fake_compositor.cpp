// fake_compositor SOCKET answers|silent|gone: stands in for a Wayland
// compositor at the socket path SOCKET, for the tests of how `./suite run`
// picks its display.
//   answers  accepts connections and answers each wl_display.sync with its
//            callback's done (and the id's deletion), announcing no globals:
//            a client's round trip completes, as with a live compositor.
//   silent   listens and never accepts: a client connects and hears nothing.
//   gone     leaves the socket file with nobody listening and ends: a
//            client's connection is refused.
// SOCKET appears only once it is as its mode says (made under another name,
// then renamed). It runs until it is ended (but for gone), one client at a
// time.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The wire's words are in the host's order: a header of the object's id,
// then the message's size in bytes (high half) and its opcode (low half).
constexpr std::uint32_t kDisplay = 1;
constexpr std::uint16_t kSync = 0;          // wl_display.sync(new_id callback)
constexpr std::uint16_t kDone = 0;          // wl_callback.done(uint serial)
constexpr std::uint16_t kDeleteId = 1;      // wl_display.delete_id(uint id)

void Send(int fd, std::uint32_t object, std::uint16_t opcode, std::uint32_t arg) {
  const std::array<std::uint32_t, 3> words{object, (12u << 16) | opcode, arg};
  // A client that has hung up is no fault (and no SIGPIPE).
  (void)!send(fd, words.data(), sizeof words, MSG_NOSIGNAL);
}

// Answers one client until it hangs up.
void Serve(int fd) {
  std::vector<unsigned char> in;
  std::array<unsigned char, 4096> chunk{};
  std::uint32_t serial = 1;
  for (;;) {
    const ssize_t n = read(fd, chunk.data(), chunk.size());
    if (n <= 0) return;
    in.insert(in.end(), chunk.begin(), chunk.begin() + n);
    while (in.size() >= 8) {
      std::array<std::uint32_t, 2> header{};
      std::memcpy(header.data(), in.data(), sizeof header);
      const std::size_t size = header[1] >> 16;
      if (size < 8) return;  // not the protocol: hang up
      if (in.size() < size) break;
      if (header[0] == kDisplay && (header[1] & 0xffff) == kSync && size >= 12) {
        std::uint32_t callback = 0;
        std::memcpy(&callback, in.data() + 8, sizeof callback);
        Send(fd, callback, kDone, serial++);
        Send(fd, kDisplay, kDeleteId, callback);
      }
      in.erase(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(size));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 3 ? argv[2] : "";
  if (mode != "answers" && mode != "silent" && mode != "gone") {
    std::fprintf(stderr, "usage: fake_compositor SOCKET answers|silent|gone\n");
    return 2;
  }
  const std::string path = argv[1];
  const std::string making = path + ".making";
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (making.size() >= sizeof address.sun_path) {
    std::fprintf(stderr, "fake_compositor: socket path too long\n");
    return 2;
  }
  std::strcpy(address.sun_path, making.c_str());
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  unlink(making.c_str());
  if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      (mode == "gone" ? close(listener) : listen(listener, 8)) != 0 ||
      rename(making.c_str(), path.c_str()) != 0) {
    std::perror("fake_compositor");
    return 1;
  }
  if (mode == "gone") return 0;
  if (mode == "silent") {
    for (;;) pause();
  }
  for (;;) {
    const int client = accept(listener, nullptr, nullptr);
    if (client < 0) continue;
    Serve(client);
    close(client);
  }
}
