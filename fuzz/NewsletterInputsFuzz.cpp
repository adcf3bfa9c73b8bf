// The newsletter's inputs file: line 1 the subject, the rest the body. What
// is read holds no line break in the subject and none at the end of the body,
// and written again it reads back as itself.
#include "FuzzSupport.h"

#include "mail/NewsletterFiles.h"
#include "platform/Codec.h"

using fuzz::invariant;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = cp1252::decode(fuzz::bytes(data, size));
    const NewsletterInputs read = NewsletterInputsParse(text);
    invariant(!read.subject.contains(u'\r') && !read.subject.contains(u'\n'), "the subject is one line");
    invariant(!read.body.endsWith(u'\r') && !read.body.endsWith(u'\n'), "the body ends without a line break");
    const NewsletterInputs again = NewsletterInputsParse(NewsletterInputsText(read));
    invariant(again.subject == read.subject && again.body == read.body, "written inputs read back the same");
    return 0;
}
