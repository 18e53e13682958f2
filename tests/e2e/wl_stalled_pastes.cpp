// Asks the clipboard's owner for its text COUNT times at once through the
// compositor's data-control protocol, and reads none of it for SECONDS: one
// client with more pastes stalled at once than wl-paste processes would
// cheaply make. Says "asked" once the compositor has passed every request on.
// Usage: wl_stalled_pastes COUNT SECONDS
#include "wlr-data-control-unstable-v1-client-protocol.h"

#include <wayland-client.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

wl_seat *seat = nullptr;
zwlr_data_control_manager_v1 *manager = nullptr;
zwlr_data_control_offer_v1 *selection = nullptr;

const wl_registry_listener RegistryListener = {
    [](void *, wl_registry *registry, uint32_t name, const char *interface, uint32_t) {
        if (!seat && std::strcmp(interface, wl_seat_interface.name) == 0)
            seat = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
        else if (std::strcmp(interface, zwlr_data_control_manager_v1_interface.name) == 0)
            manager = static_cast<zwlr_data_control_manager_v1 *>(
                wl_registry_bind(registry, name, &zwlr_data_control_manager_v1_interface, 1));
    },
    [](void *, wl_registry *, uint32_t) {},
};

// An offer's types go unheard: the keeper's own are known.
const zwlr_data_control_device_v1_listener DeviceListener = {
    [](void *, zwlr_data_control_device_v1 *, zwlr_data_control_offer_v1 *) {},
    [](void *, zwlr_data_control_device_v1 *, zwlr_data_control_offer_v1 *offer) {
        if (selection)
            zwlr_data_control_offer_v1_destroy(selection);
        selection = offer;
    },
    [](void *, zwlr_data_control_device_v1 *) {},
    [](void *, zwlr_data_control_device_v1 *, zwlr_data_control_offer_v1 *) {},
};

int failed(const char *why)
{
    std::fprintf(stderr, "wl_stalled_pastes: %s\n", why);
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3)
        return failed("usage: wl_stalled_pastes COUNT SECONDS");
    const int count = std::atoi(argv[1]);
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return failed("no compositor");
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, nullptr);
    wl_display_roundtrip(display);
    if (!seat || !manager)
        return failed("no data-control");
    zwlr_data_control_device_v1 *device = zwlr_data_control_manager_v1_get_data_device(manager, seat);
    zwlr_data_control_device_v1_add_listener(device, &DeviceListener, nullptr);
    wl_display_roundtrip(display);
    if (!selection)
        return failed("the clipboard is empty");

    // The shortest type the owner offers: the most requests in the fewest bytes.
    std::vector<int> readEnds;
    for (int i = 0; i < count; ++i) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return failed("no more pipes");
        zwlr_data_control_offer_v1_receive(selection, "TEXT", ends[1]);
        ::close(ends[1]); // libwayland sends a copy of its own
        readEnds.push_back(ends[0]);
    }
    if (wl_display_roundtrip(display) < 0)
        return failed("the compositor refused");
    std::puts("asked");
    std::fflush(stdout);

    ::sleep(unsigned(std::atoi(argv[2])));
    for (int fd : readEnds)
        ::close(fd);
    if (selection)
        zwlr_data_control_offer_v1_destroy(selection);
    zwlr_data_control_device_v1_destroy(device);
    zwlr_data_control_manager_v1_destroy(manager);
    wl_seat_destroy(seat);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return 0;
}
