#include "widgets/behaviours/input_card.h"

namespace tessavo {

TextField& InputCard::addField(double top, Field field) {
    const auto onInput = [onEdit = field.onEdit, onReturn = field.onReturn,
                          onEnd = field.onEnd](const InputEvent& event) {
        if (event.phase == InputPhase::Began || event.phase == InputPhase::Editing) onEdit(event);
        if (event.phase == InputPhase::Submitted) onReturn();
        if (event.phase == InputPhase::Ended) onEnd();
    };
    auto& added = card().add<TextField>({.width = textWidth(),
                                         .height = field.boxHeight.value_or(kFieldSlot),
                                         .multiline = field.boxHeight.has_value(),
                                         .text = std::move(field.text),
                                         .placeholder = std::move(field.placeholder),
                                         .font = field.font,
                                         .fontSize = field.fontSize,
                                         .isEditable = field.isEditable,
                                         .onInput = onInput});
    added.setTop(top);
    if (!field.boxHeight) added.fitHeightToFont();
    return added;
}

}  // namespace tessavo
