// A stand-in for JACK's client library, found before the installed one by the sound probe's test: no server answers,
// and it says so on both of JACK's message channels, as the real library may.
#include <cstdio>

extern "C" {

using Handler = void (*)(const char*);

static void toStandardError(const char* message) {
    std::fprintf(stderr, "%s\n", message);
}

Handler jack_error_callback = toStandardError;
Handler jack_info_callback = toStandardError;

void jack_set_error_function(Handler handler) {
    jack_error_callback = handler ? handler : toStandardError;
}

void jack_set_info_function(Handler handler) {
    jack_info_callback = handler ? handler : toStandardError;
}

void* jack_client_open(const char*, int, int* status, ...) {
    jack_error_callback("cannot connect to the server socket");
    jack_info_callback("the server is not running and was not started");
    if (status) *status = 0x11;  // failure, server failed
    return nullptr;
}

// The rest of what a sound library looks up before it calls; never reached without a client.
#define JACK_UNUSED(name) \
    int name() {          \
        return 0;         \
    }
JACK_UNUSED(jack_client_close)
JACK_UNUSED(jack_client_name_size)
JACK_UNUSED(jack_get_client_name)
JACK_UNUSED(jack_connect)
JACK_UNUSED(jack_activate)
JACK_UNUSED(jack_deactivate)
JACK_UNUSED(jack_port_register)
JACK_UNUSED(jack_port_unregister)
JACK_UNUSED(jack_port_get_buffer)
JACK_UNUSED(jack_port_name)
JACK_UNUSED(jack_get_ports)
JACK_UNUSED(jack_free)
JACK_UNUSED(jack_get_sample_rate)
JACK_UNUSED(jack_set_process_callback)
JACK_UNUSED(jack_set_buffer_size_callback)
JACK_UNUSED(jack_set_buffer_size)
JACK_UNUSED(jack_get_buffer_size)
}
