// The feedback server's answer to a sent form, judged as the contact screen judges it (isFeedbackAccepted).
// Checked by what must hold of any answer rather than by the rule typed again: a failed request is never
// accepted; only the answer's first two bytes count, whatever follows them; an answer that begins "Ok" is
// accepted; and of the two-byte answers "Ok" alone is.
#include "menus/FeedbackForm.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

bool accepted(bool requestOk, const std::string& reply)
{
    return isFeedbackAccepted(requestOk, String(reply.data(), int(reply.size())));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes input(data, size);
    bool requestOk = (input.byte() & 1) != 0;
    std::string reply = input.rest();
    const std::string opening = reply.substr(0, 2);

    if (accepted(false, reply))
        fuzzFailure("feedback_reply", "accepted the answer to a failed request");
    if (accepted(requestOk, reply) != accepted(requestOk, opening))
        fuzzFailure("feedback_reply", "the bytes after the first two changed the verdict");
    if (!accepted(true, "Ok" + reply))
        fuzzFailure("feedback_reply", "refused an answer that begins \"Ok\"");
    if (accepted(true, opening) != (opening == "Ok"))
        fuzzFailure("feedback_reply", "\"" + opening + "\" " + (opening == "Ok" ? "refused" : "accepted"));
    return 0;
}
