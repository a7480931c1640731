// The score server's answer to a submitted score, read as the uploader reads it (readSubmitReply). Checked by
// what must hold of any answer rather than by the rule typed again: only the first three bytes decide whether it
// is accepted, and of the three-byte answers "Ok," alone is; a refused answer leaves the rank alone; the lines
// after the first never change the rank; and "Ok," with a rank written after it gives that rank.
#include "scores/ScoreSubmission.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

const int kUntouched = -12345;

bool read(const std::string& reply, int* rank)
{
    *rank = kUntouched;
    return readSubmitReply(String(reply.data(), int(reply.size())), rank);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string body(reinterpret_cast<const char*>(data), size);
    int rank = kUntouched, openingRank = kUntouched, firstLineRank = kUntouched, writtenRank = kUntouched;
    const bool accepted = read(body, &rank);
    const std::string opening = body.substr(0, 3);
    const bool openingAccepted = read(opening, &openingRank);
    if (openingAccepted != (opening == "Ok,"))
        fuzzFailure("score_submit_reply", "\"" + opening + "\" " + (opening == "Ok," ? "refused" : "accepted"));
    if (accepted != openingAccepted)
        fuzzFailure("score_submit_reply", "the bytes after the first three changed the verdict");
    if (!accepted && rank != kUntouched)
        fuzzFailure("score_submit_reply", "a refused answer changed the rank");

    const std::string firstLine = body.substr(0, body.find('\n'));
    read(firstLine + "\nOk,99\n7", &firstLineRank);
    if (firstLineRank != rank)
        fuzzFailure("score_submit_reply", "a later line changed the rank");

    const int said = int((size > 0 ? data[0] : 0) * 3901u + size);
    if (!read("Ok," + std::to_string(said) + "\n" + body, &writtenRank) || writtenRank != said)
        fuzzFailure("score_submit_reply", "\"Ok," + std::to_string(said) + "\" gave rank " + std::to_string(writtenRank));
    return 0;
}
