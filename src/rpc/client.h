// The command-line client: the program run with a command name sends that one command to
// a running node over HTTP (TLS with -rpcssl, verifying the server against the certificate
// file the server itself uses) and prints the result or the error.
// CommandLineRPC prints at most one line and never throws a std::exception; CallRPC throws
// std::runtime_error with the message a user sees for every failure.
#pragma once

#include <string>

#include "rpc/json.h"

// argv as main received it (program path first), after the options and the configuration
// file have been read. Returns the exit status: 0, the absolute error code, or 87.
int CommandLineRPC(int argc, char* argv[]);

// Sends one call (id 1) and returns the reply object.
Object CallRPC(const std::string& strMethod, const Array& params);

// The pure steps of reading the server's answer. The reply object of an HTTP status and
// body, or the runtime error CallRPC throws for them (a value that is not an object raises
// the JSON type error).
Object RPCReplyObject(int nStatus, const std::string& strReply);
// The text CommandLineRPC prints for a reply object and its exit status; a malformed error
// member raises the JSON type error.
int RPCReplyOutput(const Object& reply, std::string& strPrint);
