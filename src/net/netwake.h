// Wake-ups of the socket handler, so that it does not sleep a fixed time while another
// thread has output for it.
// - The socket handler watches SocketWakeFd() in its poll set; WakeSocketHandler() makes
//   that descriptor readable (at most one write until the handler consumes it), and
//   ConsumeSocketWake() is called once per pass before the poll set is built, so a wake-up
//   raised after that point ends the next poll at once.
// Every function is safe from any thread, takes no lock of the caller's and throws nothing.
// Without an event descriptor (the system refused one) the socket handler falls back to its
// poll time-out; nothing else changes.
#pragma once

// Readable while a wake-up of the socket handler is pending; -1 when none could be made.
int SocketWakeFd();
void WakeSocketHandler();
// Clears a pending wake-up (reads the descriptor empty).
void ConsumeSocketWake();
