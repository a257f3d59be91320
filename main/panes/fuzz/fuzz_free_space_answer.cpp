// Any bytes as "dskspcf.tmp", zrtask's answer to zrmain: the number for the status line and
// the serial of the volume it answers for.
#include "main/panes/free_space_query.h"

#include "common/data_file_head.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition) {
    if (!condition)
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zr;
    const QByteArray file =
        complete_lines_within(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)),
                              FreeSpaceQuery::max_answer_size);
    const std::optional<FreeSpaceQuery::Answer> answer = FreeSpaceQuery::parse_answer(file);
    const double number = FreeSpaceQuery::answer_number(file);
    check(std::isfinite(number));
    if (answer) {
        check(answer->number == number);
        (void)FreeSpaceQuery::status_text(answer->number);
    }
    return 0;
}
