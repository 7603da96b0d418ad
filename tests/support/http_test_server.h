#pragma once
// A loopback HTTP or HTTPS server for one test (tests/support/http_test_server.py on a free port
// the system picks). An HTTPS server has a throwaway self-signed certificate for 127.0.0.1,
// made here with the openssl tool; Certificate() gives it for the client's trust hook. Routes
// can change while it runs; Requests(path) counts what was asked.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/temp_folder.h"

namespace testsupport {

class HttpTestServer {
public:
    explicit HttpTestServer(bool https) : folder_(FolderName()) {
        WriteRoutes();
        std::string script = std::string(POTIONSHOP_SOURCE_DIR) + "/tests/support/http_test_server.py";
        std::string command =
            "exec python3 '" + script + "' --routes '" + Path("routes.json") + "' --log '" + Path("requests.log") + "'";
        if (https) {
            std::string make =
                "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
                "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
                Path("key.pem") + "' -out '" + Path("cert.pem") + "' >/dev/null 2>&1";
            if (std::system(make.c_str()) != 0) return;
            std::ifstream in(Path("cert.pem"));
            std::stringstream pem;
            pem << in.rdbuf();
            certificate_ = pem.str();
            command += " --cert '" + Path("cert.pem") + "' --key '" + Path("key.pem") + "'";
        }
        Start(command);
        scheme_ = https ? "https" : "http";
    }
    ~HttpTestServer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    bool Running() const { return port_ > 0; }
    int Port() const { return port_; }
    std::string Url(const std::string& path) const { return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path; }
    const std::string& Certificate() const { return certificate_; }

    // A route: {"status": 200, "body": "...", "size": N, "location": "/x", "silent": true, "drip": true}.
    void Route(const std::string& path, nlohmann::json reply) {
        routes_[path] = std::move(reply);
        WriteRoutes();
    }
    void Body(const std::string& path, const std::string& body) { Route(path, {{"body", body}}); }
    void Remove(const std::string& path) {
        routes_.erase(path);
        WriteRoutes();
    }
    int Requests(const std::string& path) const {
        std::ifstream in(Path("requests.log"));
        int n = 0;
        for (std::string line; std::getline(in, line);) n += line == path ? 1 : 0;
        return n;
    }

private:
    static std::string FolderName() {
        static int made = 0;
        return "http_test_server" + std::to_string(++made);
    }
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    void WriteRoutes() {
        nlohmann::json all = nlohmann::json::object();
        for (const auto& [path, reply] : routes_) all[path] = reply;
        // Replaced whole, so that the server never reads half a file.
        std::ofstream(Path("routes.json.tmp")) << all.dump();
        std::rename(Path("routes.json.tmp").c_str(), Path("routes.json").c_str());
    }

    void Start(const std::string& command) {
        int out[2];
        if (::pipe(out) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        // The script prints its port once it listens.
        std::string line;
        char c = 0;
        while (::read(out[0], &c, 1) == 1 && c != '\n') line += c;
        ::close(out[0]);
        port_ = std::atoi(line.c_str());
    }

    TempFolder folder_;
    std::map<std::string, nlohmann::json> routes_;
    std::string certificate_;
    std::string scheme_;
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace testsupport
