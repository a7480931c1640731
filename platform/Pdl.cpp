/*
 * Answers the game's platform-library calls from this machine: device id, locale, OS version,
 * hardware kind, link launches and one connection-status service. Mutable texts (an id override,
 * the id worked out once per run, the program that opens links) sit in a function-local static
 * reached through texts(). They are read and written only under gPdlMutex, while the init flag is
 * a separate atomic. Strings reach callers' buffers through copyOut, which cuts them to fit and
 * NUL-terminates them. Links must pass a scheme check and a length cap before the open command,
 * copied out under the lock, is run without it.
 */
#include "platform/Pdl.h"

#include "Core/File.h"
#include "Core/Hash.h"
#include "Core/Log.h"
#include "Core/Mutex.h"
#include "Core/UrlEncode.h"
#include "platform/OpenLink.h"

#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <string>
#include <strings.h>
#include <sys/utsname.h>
#include <unistd.h>
#include <utility>
#include <vector>

// Matched byte for byte in PDL_ServiceCallWithCallback; it is the only service answered.
const char kConnectionStatusService[] = "palm://com.palm.connectionmanager/getStatus";

// A reply's named string values in the order they were added; lookups take the first pair whose
// name matches.
struct PdlServiceParams {
    std::vector<std::pair<std::string, std::string>> values;
};

namespace {

// A relative path, so it resolves against the process's working directory.
const char kDeviceIdFile[] = "deviceId.txt";
// The length of every id made here: hexDigestOf cuts to it, and randomDeviceId reads half as many
// random bytes.
const int kDeviceIdLength = 40;
// The longest id accepted from the kept file or from pdlSetUniqueId.
const int kMaxDeviceIdLength = 64;
// The kernel refuses a single program argument longer than 128 KiB.
const size_t kMaxLinkLength = 120 * 1024;

Mutex gPdlMutex;  // ready before any constructor runs
std::atomic<bool> gInitialised{false};
// Made on first use: other globals' constructors ask for the device id before ours would have run.
struct PdlTexts {
    std::string deviceIdOverride;
    std::string deviceId;  // worked out once per run
    // pdlSetOpenCommand goes back to this name on null or empty.
    std::string openCommand = "xdg-open";
};

PdlTexts& texts()
{
    static PdlTexts made;
    return made;
}

// Copies `text` into the caller's buffer, cut to fit and NUL-terminated.
int copyOut(const std::string& text, char* buffer, int bufferLength)
{
    // A null or zero-length buffer gets nothing written.
    if (!buffer || bufferLength < 1)
        return PdlBadArgument;
    // Keeps one byte for the terminator: "abcdef" into a buffer of 4 gives "abc".
    size_t n = std::min(text.size(), static_cast<size_t>(bufferLength - 1));
    memcpy(buffer, text.data(), n);
    buffer[n] = 0;
    return PdlOk;
}

// Only lowercase hex passes, so an uppercase or padded id in the kept file is treated as damaged
// and replaced.
bool isDeviceId(const std::string& id)
{
    if (id.empty() || id.size() > static_cast<size_t>(kMaxDeviceIdLength))
        return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

std::string firstLineOf(const char* path)
{
    FILE* file = fopen(path, "rb");
    if (!file)
        return std::string();
    char line[256];
    // Reads at most 255 bytes of the first line; an empty or missing file gives "".
    std::string text = fgets(line, sizeof line, file) ? line : "";
    fclose(file);
    // Strips the trailing newline, blanks and control bytes, so a machine-id file ending in a
    // newline hashes the same as one without.
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32)
        text.pop_back();
    return text;
}

// 40 hex digits from a text: the game never sends the machine id itself.
std::string hexDigestOf(const std::string& text)
{
    std::string salted = "kelzo device " + text;
    std::string hex;
    // Rounds go on until 40 digits exist. Each round seeds the hash with the fixed basis times the
    // round number, so later rounds hash the same salted text to different values.
    for (uint64_t round = 1; hex.size() < static_cast<size_t>(kDeviceIdLength); ++round) {
        uint64_t h = fnv1Hash64(salted.data(), static_cast<int>(salted.size()), 0xcbf29ce484222325ull * round);
        for (int shift = 56; shift >= 0; shift -= 8)
            hex += byteToHex(static_cast<int>(h >> shift));
    }
    // Drops what the last round produced beyond 40 digits.
    hex.resize(kDeviceIdLength);
    return hex;
}

std::string randomDeviceId()
{
    unsigned char bytes[kDeviceIdLength / 2];
    int fd = open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    // A short read counts as a failure, just as a failed open does.
    bool filled = fd >= 0 && read(fd, bytes, sizeof bytes) == static_cast<ssize_t>(sizeof bytes);
    if (fd >= 0)
        close(fd);
    if (!filled) {
        // The fallback hashes the time, process id and CPU clock, so the id still has the usual
        // form.
        return hexDigestOf(std::to_string(time(nullptr)) + " " + std::to_string(getpid()) + " " +
                           std::to_string(clock()));
    }
    std::string hex;
    for (unsigned char b : bytes)
        hex += byteToHex(b);
    return hex;
}

// "de_DE.UTF-8@euro" -> "de_DE"; the C locale counts as none.
std::string localeLanguage()
{
    // The precedence is LC_ALL, then LC_MESSAGES, then LANG; unset or empty variables are skipped.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getenv(name);
        if (!value || !*value)
            continue;
        std::string locale(value, strcspn(value, ".@"));
        // The first set variable decides: LC_ALL="C" with LANG="de_DE.UTF-8" gives "en_US",
        // because the loop stops instead of looking further.
        if (locale.empty() || locale == "C" || locale == "POSIX")
            break;
        return locale;
    }
    return "en_US";
}

bool linkIsAllowed(const char* link)
{
    // A case-insensitive prefix match, so "HTTPS:" passes too.
    for (const char* scheme : {"http:", "https:", "mailto:"})
        if (strncasecmp(link, scheme, strlen(scheme)) == 0)
            return true;
    return false;
}

int openLink(const std::string& link)
{
    if (!linkIsAllowed(link.c_str())) {
        logPrintf("ERR", "refused to open a link that is not http, https or mailto");
        return PdlBadArgument;
    }
    if (link.size() > kMaxLinkLength) {
        logPrintf("ERR", "refused to open a link of %zu bytes", link.size());
        return PdlBadArgument;
    }
    // Copied under the lock so that the launch itself runs without holding it.
    std::string program;
    {
        MutexLock lock(&gPdlMutex);
        program = texts().openCommand;
    }
    // The refusals above give PdlBadArgument; a launch that openLinkWith reports as failed gives
    // PdlFailed.
    return openLinkWith(program.c_str(), link.c_str()) ? PdlOk : PdlFailed;
}

bool internetInterfaceUp()
{
    ifaddrs* list = nullptr;
    // A failed listing reads as no connection.
    if (getifaddrs(&list) != 0)
        return false;
    bool up = false;
    for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
        bool hasAddress = a->ifa_addr && (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6);
        // An interface counts when it has an IPv4 or IPv6 address and both the up and running
        // flags; loopback never counts.
        up = hasAddress && (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) && !(a->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up;
}

}  // namespace

// The flags are ignored; only the flag read by pdlIsInitialised changes.
int PDL_Init(unsigned int /*flags*/)
{
    gInitialised = true;
    return PdlOk;
}

int PDL_Quit()
{
    gInitialised = false;
    return PdlOk;
}

bool pdlIsInitialised() { return gInitialised; }

int PDL_GetUniqueID(char* buffer, int bufferLength)
{
    MutexLock lock(&gPdlMutex);
    PdlTexts& t = texts();
    // An override from pdlSetUniqueId wins without replacing the cached id, which comes back once
    // the override is cleared.
    if (!t.deviceIdOverride.empty())
        return copyOut(t.deviceIdOverride, buffer, bufferLength);
    // Worked out on the first call and cached; the lock makes concurrent first calls compute it
    // once.
    if (t.deviceId.empty())
        t.deviceId = pdlDeviceIdFrom("/etc/machine-id", "/var/lib/dbus/machine-id", kDeviceIdFile);
    return copyOut(t.deviceId, buffer, bufferLength);
}

std::string pdlDeviceIdFrom(const char* machineIdFile, const char* otherMachineIdFile, const char* keptFile)
{
    // The second file is read only when the first is missing or its first line is empty.
    for (const char* path : {machineIdFile, otherMachineIdFile}) {
        std::string machineId = firstLineOf(path);
        if (!machineId.empty())
            return hexDigestOf(machineId);
    }
    std::string kept = firstLineOf(keptFile);
    if (isDeviceId(kept))
        return kept;
    // Logs whether the file existed, which tells a damaged file from a first run.
    logStartingFresh(keptFile, fileExists(keptFile));
    std::string made = randomDeviceId();
    // Saved whole or not at all: a cut-off id would still read as hex and change the device.
    std::string line = made + "\n";
    bool ok = false;
    File file(keptFile, false, false, true, &ok);
    // The write must take every byte before commit is tried, and either failing leaves ok false.
    ok = ok && file.write(line.data(), static_cast<int>(line.size())) == static_cast<int>(line.size()) &&
         file.commit();
    // The id is still returned and cached for this run, but a later run will make a new one.
    if (!ok)
        logPrintf("ERR", "cannot keep the device id in %s", keptFile);
    return made;
}

void pdlSetUniqueId(const char* id)
{
    MutexLock lock(&gPdlMutex);
    // strnlen caps the read at 64 bytes; the text is not checked for hex here.
    texts().deviceIdOverride = id ? std::string(id, strnlen(id, kMaxDeviceIdLength)) : std::string();
}

int PDL_GetLanguage(char* buffer, int bufferLength) { return copyOut(localeLanguage(), buffer, bufferLength); }

int PDL_GetOSVersion(PdlOsVersion* version)
{
    if (!version)
        return PdlBadArgument;
    // Zeroed first, so numbers sscanf does not find stay 0 and a failed uname leaves an empty
    // text.
    memset(version, 0, sizeof *version);
    utsname system;
    if (uname(&system) != 0)
        return PdlFailed;
    snprintf(version->text, sizeof version->text, "%s %s", system.sysname, system.release);
    // Takes as many leading numbers as there are: "6.1.0-18-amd64" gives 6, 1, 0, and "6.1" leaves
    // revision 0.
    sscanf(system.release, "%d.%d.%d", &version->majorVersion, &version->minorVersion, &version->revision);
    return PdlOk;
}

int PDL_GetHardware()
{
    utsname system;
    if (uname(&system) != 0)
        return PdlHardwareUnknown;
    std::string machine = system.machine;
    if (machine == "x86_64")
        return PdlHardwareX86_64;
    // Matches any four bytes of the form i?86, such as i386 or i686.
    if (machine.size() == 4 && machine[0] == 'i' && machine.compare(2, 2, "86") == 0)
        return PdlHardwareX86;
    // Checked before the "arm" prefix test, which "arm64" would otherwise match.
    if (machine == "aarch64" || machine == "arm64")
        return PdlHardwareArm64;
    if (machine.compare(0, 3, "arm") == 0)
        return PdlHardwareArm;
    return PdlHardwareUnknown;
}

const char* pdlHardwareName(int hardware)
{
    // Indexed by PdlHardware, whose values run from 0 to 4 in this order.
    static const char* const names[] = {"unknown", "x86_64", "x86", "arm64", "arm"};
    if (hardware < 0 || hardware >= static_cast<int>(sizeof names / sizeof names[0]))
        return nullptr;
    return names[hardware];
}

std::string pdlMailLink(const char* subject, const char* body)
{
    std::string link = "mailto:?subject=" + urlEncode(std::string(subject ? subject : "")) + "&body=";
    std::string text = body ? body : "";
    // The room left for the encoded body; it is 0 when the prefix already fills the limit, and a
    // prefix beyond the limit makes openLink refuse the link.
    size_t room = kMaxLinkLength > link.size() ? kMaxLinkLength - link.size() : 0;
    size_t start = text.size(), encodedLength = 0;
    // Walks back from the last byte, adding each byte's encoded length until the next would not
    // fit, so the body's end survives: with 9 bytes of room and 3 per byte, only the last three
    // bytes are kept.
    while (start > 0) {
        size_t cost = urlEncode(text.substr(start - 1, 1)).size();
        if (encodedLength + cost > room)
            break;
        encodedLength += cost;
        --start;
    }
    return link + urlEncode(text.substr(start));
}

int PDL_LaunchEmail(const char* subject, const char* body) { return openLink(pdlMailLink(subject, body)); }

int PDL_LaunchBrowser(const char* url)
{
    if (!url || !*url)
        return PdlBadArgument;
    return openLink(url);
}

void pdlSetOpenCommand(const char* program)
{
    MutexLock lock(&gPdlMutex);
    texts().openCommand = program && *program ? program : "xdg-open";
}

int PDL_NotifyMusicPlaying(bool /*playing*/) { return PdlOk; }

int PDL_SetTouchAggression(int /*aggression*/) { return PdlOk; }

int PDL_ServiceCallWithCallback(const char* uri, const char* /*payload*/, PdlServiceCallback callback, void* context,
                                bool /*removeAfterResponse*/)
{
    if (!uri || !callback)
        return PdlBadArgument;
    // Any other uri is logged and refused with PdlFailed; the payload and removeAfterResponse are
    // never read.
    if (strcmp(uri, kConnectionStatusService) != 0) {
        logPrintf("ERR", "no platform service %s", uri);
        return PdlFailed;
    }
    // The reply lives on this frame, so the params pointer is valid only during the callback,
    // whose return value is ignored.
    PdlServiceParams reply;
    reply.values.emplace_back("returnValue", "true");
    reply.values.emplace_back("isInternetConnectionAvailable", internetInterfaceUp() ? "true" : "false");
    callback(&reply, context);
    return PdlOk;
}

bool PDL_ParamExists(PdlServiceParams* params, const char* name)
{
    if (!params || !name)
        return false;
    for (const auto& value : params->values)
        if (value.first == name)
            return true;
    return false;
}

int PDL_GetParamString(PdlServiceParams* params, const char* name, char* buffer, int bufferLength)
{
    if (params && name)
        for (const auto& value : params->values)
            if (value.first == name)
                return copyOut(value.second, buffer, bufferLength);
    // On a miss, a usable buffer is emptied; a match with a bad buffer returns PdlBadArgument from
    // copyOut instead.
    copyOut(std::string(), buffer, bufferLength);
    return PdlFailed;
}
