-- What the guide says over the nickname form, when a nameless player first comes to the arena.

INSERT INTO dialogue_configs (dialogue_id, card_id, name, content, show_continue_button, char_pos, background)
SELECT 10901, card_id, name, 'На арене каждого бойца объявляют по имени. А вас как объявить?', 1, 2, 1
FROM main_specs WHERE card_id = 12130;

INSERT INTO conversation_configs (conversation_id, name, dialogue) VALUES (109, 'Имя', '10901');
