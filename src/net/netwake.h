// Wake-ups between the threads that move peer traffic, so that neither the socket handler
// nor the message handler sleeps a fixed time while the other has work for it.
// - The socket handler watches SocketWakeFd() in its poll set; WakeSocketHandler() makes
//   that descriptor readable (at most one write until the handler consumes it), and
//   ConsumeSocketWake() is called once per pass before the poll set is built, so a wake-up
//   raised after that point ends the next poll at once.
// - The message handler calls ConsumeMessageWake() at the start of a pass and
//   WaitForMessageWork() at its end; WakeMessageHandler() from any thread ends that wait.
// Every function is safe from any thread, takes no lock of the caller's and throws nothing.
// Without an event descriptor (the system refused one) the socket handler falls back to its
// poll time-out; nothing else changes.
#pragma once

#include <cstdint>

// Readable while a wake-up of the socket handler is pending; -1 when none could be made.
int SocketWakeFd();
void WakeSocketHandler();
// Clears a pending wake-up (reads the descriptor empty).
void ConsumeSocketWake();

void WakeMessageHandler();
void ConsumeMessageWake();
// Returns once woken or after nMaxMillis, whichever comes first.
void WaitForMessageWork(int64_t nMaxMillis);
